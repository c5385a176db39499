#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/fake_platform.h"
#include "game/form/form1.h"
#include "view/colors.h"
#include "view/fonts.h"
#include "view/layout.h"
#include "game/form/window_definition.h"

namespace magicshop::view {
namespace {

// The system roles take the classic scheme's values, never the desktop's, so
// the side panel, the lists and the headings look the same everywhere.
TEST(Colors, SystemRolesTakeTheClassicScheme) {
  const struct {
    Color color;
    std::uint32_t rgb;
  } cases[] = {
      {kWindowBackground, 0xFFFFFF}, {kWindowText, 0x000000},        {kTooltipBackground, 0xFFFFE1},
      {kMenuBackground, 0xC0C0C0},   {kDesktopBackground, 0x008080}, {kWindowFrame, 0x000000},
      {kOlive, 0x808000},            {FixedColor(0x123456), 0x123456},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveColor(c.color), c.rgb) << static_cast<int>(c.color.role);
  EXPECT_EQ(ResolveColor(kInherit), std::nullopt);
}

// Every caption of the window can be read: its text colour differs from the
// colour behind it (its own background, or its parent's).
TEST(Colors, EveryCaptionStandsOutFromWhatIsBehindIt) {
  const auto& controls = WindowControls();
  auto background_of = [&](std::string_view name) {
    for (std::string_view at = name; !at.empty();) {
      const auto it = std::ranges::find(controls, at, &ControlDefinition::name);
      if (auto rgb = ResolveColor(it->look.background)) return *rgb;
      at = it->parent;
    }
    return *ResolveColor(WindowForm().look.background);
  };
  for (const ControlDefinition& c : controls) {
    if (c.kind != ControlKind::Label || c.caption.empty()) continue;
    EXPECT_NE(TextColorOf(c.look), background_of(c.name)) << c.name;
  }
}

TEST(Fonts, TheDefinedFamilyComesFirstThenTheShippedOne) {
  // Every language written in Latin letters or Japanese draws as the Japanese
  // game does, and so does a language the game does not know.
  for (const std::string_view language : {"ja", "en", "de", "fr"}) {
    const FontSpec label = ResolveFont(Look{15, kAqua, true, kInherit}, language);
    ASSERT_GE(label.families.size(), 3u);
    EXPECT_EQ(label.families[0], WindowForm().fontFamily) << language;
    EXPECT_EQ(label.families[1], "MS PGothic");
    EXPECT_EQ(label.families[2], kShippedFamily);
    EXPECT_EQ(ShippedFamilyOf(label.families), kShippedFamily);
    EXPECT_EQ(label.pixelHeight, 15);
    EXPECT_TRUE(label.bold);
  }
  // A control without a font of its own takes the window's.
  EXPECT_EQ(ResolveFont(Look{}, "ja").pixelHeight, WindowForm().look.fontHeight);
}

// Simplified Chinese in a Japanese font shows Japanese forms of many Han
// characters: a Chinese font comes first, and no Japanese one before it.
TEST(Fonts, SimplifiedChineseDrawsInAChineseFontFirst) {
  const FontSpec label = ResolveFont(Look{15, kAqua, true, kInherit}, "zh_CN");
  ASSERT_FALSE(label.families.empty());
  EXPECT_EQ(label.families[0], kShippedChineseFamily);
  EXPECT_EQ(ShippedFamilyOf(label.families), kShippedChineseFamily);
  EXPECT_EQ(label.pixelHeight, 15);
  const FontSpec japanese = ResolveFont(Look{15, kAqua, true, kInherit}, "ja");
  for (const std::string_view family : japanese.families) {
    const auto at = std::find(label.families.begin(), label.families.end(), family);
    // IPAPGothic stays as the last resort, after every Chinese family.
    if (at != label.families.end()) {
      EXPECT_EQ(family, label.families.back()) << family;
    }
  }
}

// Within each parent the drawn controls (labels, images) lie under the
// windowed ones, and each kind keeps the definition's order.
TEST(Layout, StackingPutsDrawnControlsUnderTheOthers) {
  const auto& controls = WindowControls();
  const std::vector<std::size_t> order = StackingOrder(controls);
  ASSERT_EQ(order.size(), controls.size());
  auto position = [&](std::string_view name) {
    const auto index = static_cast<std::size_t>(std::ranges::find(controls, name, &ControlDefinition::name) -
                                                controls.begin());
    return std::ranges::find(order, index) - order.begin();
  };
  EXPECT_LT(position("Label14"), position("Panel1"));  // the radio line under the top bar
  EXPECT_LT(position("Image1"), position("Label3"));
  EXPECT_LT(position("Panel5"), position("Panel6"));  // game over under the title
  EXPECT_LT(position("Panel4"), position("Panel5"));
  EXPECT_LT(position("Label4"), position("ListBox1"));
  EXPECT_LT(position("RadioButton1"), position("Button1"));
}

TEST(Layout, ALabelGrowsWithItsCaptionAndAColouredOneKeepsItsHeight) {
  const struct {
    const char* name;
    const char* caption;
    int text_width, text_height;
    Box box;
  } cases[] = {
      // Own background (olive): the defined height stays, the width follows the text.
      {"Label1", "所持金", 45, 17, {8, 8, 45, 15}},
      {"Label13", "  ラジオ：  ", 60, 16, {8, 384, 60, 12}},
      // No background of its own: grows in both directions, never clipped.
      {"Label3", "傷回復草を40で売ってください。", 190, 17, {8, 296, 190, 17}},
      {"Label28", "1", 6, 12, {272, 80, 6, 13}},
      // An empty caption keeps the defined box.
      {"Label14", "", 0, 16, {64, 384, 6, 13}},
  };
  testing::FakePlatform platform;
  TForm1 form(platform);
  for (const auto& c : cases) {
    auto& label = static_cast<TLabel&>(*form.FindControl(c.name));
    label.Caption = c.caption;
    EXPECT_EQ(LabelBox(label, c.text_width, c.text_height), c.box) << c.name;
  }
}

}  // namespace
}  // namespace magicshop::view
