// The window's built-in fonts: what the window draws with in each language,
// and every character of every text the game shows in that language is in
// the cut it draws with.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QRawFont>
#include <QResource>
#include <string>

#include "frontends/qt/window/classic_look.h"
#include "frontends/qt/window/game_font.h"
#include "game/form/window_definition.h"
#include "tools/texts/game_texts.h"
#include "view/fonts.h"
#include "view/languages.h"

namespace magicshop {
namespace {

// The built-in cut of the language's shipped family, which its texts draw in.
const qt::BuiltInFont* CutFor(const std::string& language) {
  const std::string_view shipped = view::ShippedFamilyOf(view::ResolveFont(WindowForm().look, language).families);
  for (const qt::BuiltInFont& font : qt::BuiltInFonts()) {
    if (font.shipped == shipped) return &font;
  }
  return nullptr;
}

// A text as the window shows it: the radio's words only ever within one of
// its lines, so each is shown in one.
std::string Shown(const view::Translator& translate, const texts::GameText& text) {
  if (text.context == view::kSubjectContext) return translate(text.id + "は走る。");
  if (text.context == view::kStateContext) return translate("僕、" + text.id + "？");
  if (text.context == view::kActionContext) return translate("僕は" + text.id + "。");
  return translate(text.id);
}

TEST(GameFont, EachLanguageDrawsWithItsCutAndItHoldsEveryShownCharacter) {
  for (const std::string& language : view::Languages()) {
    SCOPED_TRACE(language);
    const qt::BuiltInFont* font = CutFor(language);
    ASSERT_NE(font, nullptr) << "no shipped family in the language's list";
    const QResource resource(QString::fromLatin1(font->resource));
    if (!resource.isValid()) GTEST_SKIP() << "built without " << font->resource << " (no fontTools or no source font)";
    const QString family = qt::GameFontFamily(font->shipped);
    ASSERT_FALSE(family.isEmpty());
    EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression) << "read in place, not unpacked";
    for (bool bold : {false, true}) {
      Look look = WindowForm().look;
      look.bold = bold;
      EXPECT_EQ(QFontInfo(qt::FontOf(look, language)).family(), family) << "bold " << bold;
    }

    const QRawFont cut(resource.uncompressedData(), 12);
    ASSERT_TRUE(cut.isValid());
    std::string missing;
    auto check = [&](const std::string& text) {
      for (char32_t c : QString::fromStdString(text).toStdU32String()) {
        if (c >= 0x20 && !cut.supportsCharacter(static_cast<uint>(c))) missing += QString::fromUcs4(&c, 1).toStdString();
      }
    };
    const view::Translator translate = view::TranslatorFor(language);
    for (const ControlDefinition& control : WindowControls()) check(translate(std::string(control.caption)));
    for (const texts::GameText& text : texts::GameTexts()) check(Shown(translate, text));
    EXPECT_EQ(missing, "");
  }
}

// Japanese draws as it always has: the Chinese cut is never asked for, so it
// cannot stand in for a Japanese glyph form.
TEST(GameFont, OnlyChineseAsksForTheChineseCut) {
  for (const std::string& language : view::Languages()) {
    const QStringList families = qt::FontOf(WindowForm().look, language).families();
    const QString chinese = qt::GameFontFamily(view::kShippedChineseFamily);
    if (chinese.isEmpty()) GTEST_SKIP() << "built without the Chinese cut";
    EXPECT_EQ(families.contains(chinese), language == "zh_CN") << language;
  }
}

}  // namespace
}  // namespace magicshop
