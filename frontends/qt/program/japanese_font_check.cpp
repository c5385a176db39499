/*
 * Asks fontconfig for fonts that contain all the characters of a text, and warns the player when
 * none does. The title's text serves as the sample. Fontconfig's objects are held in smart
 * pointers, so they are released on return.
 */
#include "frontends/qt/program/japanese_font_check.h"

#include <fontconfig/fontconfig.h>

#include <QList>
#include <memory>

#include "frontends/qt/program/start_messages.h"

namespace magicshop::qt {

namespace {

// The title panel's two buttons: kana, katakana and kanji.
const QString kTitleText = QStringLiteral("はじめからスタート途中からスタート");

// The destroy function is a template argument, so the deleter stores nothing.
template <typename T, void (*Destroy)(T*)>
struct FcDeleter {
  void operator()(T* object) const { Destroy(object); }
};
using CharSetPtr = std::unique_ptr<FcCharSet, FcDeleter<FcCharSet, FcCharSetDestroy>>;
using PatternPtr = std::unique_ptr<FcPattern, FcDeleter<FcPattern, FcPatternDestroy>>;
using ObjectSetPtr = std::unique_ptr<FcObjectSet, FcDeleter<FcObjectSet, FcObjectSetDestroy>>;
using FontSetPtr = std::unique_ptr<FcFontSet, FcDeleter<FcFontSet, FcFontSetDestroy>>;

}  // namespace

bool SomeFontCovers(const QString& text) {
  const CharSetPtr wanted(FcCharSetCreate());
  // Whole code points are added, not UTF-16 halves; repeated characters count once in the set.
  for (const char32_t character : text.toUcs4()) FcCharSetAddChar(wanted.get(), character);
  // Listing with a character set keeps the fonts whose set contains it.
  const PatternPtr pattern(FcPatternCreate());
  FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
  // Only the family is requested, as the fonts are merely counted; the null ends the argument
  // list.
  const ObjectSetPtr objects(FcObjectSetBuild(FC_FAMILY, nullptr));
  const FontSetPtr fonts(FcFontList(nullptr, pattern.get(), objects.get()));
  // One font must cover everything: two that each have half of the text do not count.
  return fonts && fonts->nfont > 0;
}

void WarnIfNoJapaneseFont() {
  if (SomeFontCovers(kTitleText)) return;
  TellPlayer(StartBox::kWarning, QStringLiteral("No Japanese font"),
             QStringLiteral("No installed font has Japanese characters, so the game's texts show as empty boxes.\n"
                            "Install one, for example the package fonts-ipafont-gothic "
                            "(sudo apt install fonts-ipafont-gothic), and start the game again."));
}

}  // namespace magicshop::qt
