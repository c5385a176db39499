// The window's built-in font: what the window draws with, and every character
// of every text the game shows, in each language, is in it.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QRawFont>
#include <QResource>
#include <string>

#include "frontends/qt/window/classic_look.h"
#include "frontends/qt/window/game_font.h"
#include "game/form/window_definition.h"
#include "tools/texts/game_texts.h"
#include "view/languages.h"

namespace magicshop {
namespace {

constexpr char kResource[] = ":/fonts/game-font.ttf";

TEST(GameFont, TheWindowDrawsWithTheCutAndItHoldsEveryShownCharacter) {
  const QResource resource(QString::fromLatin1(kResource));
  if (!resource.isValid()) GTEST_SKIP() << "built without the cut font (no fontTools or no IPA font)";
  const QString family = qt::GameFontFamily();
  ASSERT_FALSE(family.isEmpty());
  EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression) << "read in place, not unpacked";
  for (bool bold : {false, true}) {
    Look look = WindowForm().look;
    look.bold = bold;
    EXPECT_EQ(QFontInfo(qt::FontOf(look)).family(), family) << "bold " << bold;
  }

  const QRawFont cut(resource.uncompressedData(), 12);
  ASSERT_TRUE(cut.isValid());
  std::string missing;
  auto check = [&](const std::string& text) {
    for (char32_t c : QString::fromStdString(text).toStdU32String()) {
      if (c >= 0x20 && !cut.supportsCharacter(static_cast<uint>(c))) missing += QString::fromUcs4(&c, 1).toStdString();
    }
  };
  for (const ControlDefinition& control : WindowControls()) check(std::string(control.caption));
  for (const std::string& language : view::Languages()) {
    const view::Translator translate = view::TranslatorFor(language);
    for (const texts::GameText& text : texts::GameTexts()) check(translate(text.id));
  }
  EXPECT_EQ(missing, "");
}

}  // namespace
}  // namespace magicshop
