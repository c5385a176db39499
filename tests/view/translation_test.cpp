#include "view/translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/support/fake_platform.h"
#include "tests/support/recording_screen.h"
#include "view/language_choice.h"
#include "view/languages.h"
#include "view/session.h"

namespace magicshop::view {
namespace {

// Whole texts, item names, and texts joined from parts, with the English
// catalogue built into the program.
TEST(Translation, EnglishTextsWholeAndComposed) {
  const Translator english = TranslatorFor("en");
  ASSERT_TRUE(english.Translates());
  const struct {
    const char* japanese;
    const char* english;
  } cases[] = {
      {"売る", "Sell"},
      {"白キノコ", "White Mushroom"},                                  // an item alone: a shelf line
      {"白キノコを120で売って下さい。", "White Mushroom for 120 G, please."},
      {"銅剣を3コ下さい。-2147483648用意してます。", "Copper Sword ×3, for -2147483648 G."},
      {"学割で刀を75で売って。", "Katana for 75 G? Student price!"},
      {"ナイフ　＠５０", "Knife, 50 G"},                                // full-width digits
      {"傷回復草 ＠９", "Healing Herb, 9 G"},
      {"残り100回", "100 left"},
      {"看護婦さんは泳ぐ。", "The nurse is swimming."},                 // a capital where the sentence starts
      {"楽しい少女は寝る。", "A little girl, happy, is sleeping."},     // parts in English order
      {"和尚さんって、同じ？", "Is the monk the same?"},
      {"画像を読み取れませんでした: img/mise.jpg（空のファイル）", "Cannot read the picture: img/mise.jpg (empty file)"},
      {"画像を読み取れませんでした: img/a（b）.jpg（Bogus marker）", "Cannot read the picture: img/a（b）.jpg (Bogus marker)"},
      {"LEVEL 3", "LEVEL 3"},                                             // no Japanese: shown as it is
      {"知らない言葉", "知らない言葉"},                                   // not in the catalogue
      {"知らない物を5で売って下さい。", "知らない物を5で売って下さい。"},  // not an item: no pattern matches
  };
  for (const auto& c : cases) EXPECT_EQ(english(c.japanese), c.english) << c.japanese;
}

TEST(Translation, JapaneseIsTheRulesOwn) {
  const Translator japanese = TranslatorFor("ja");
  EXPECT_FALSE(japanese.Translates());
  EXPECT_EQ(japanese("白キノコを120で売って下さい。"), "白キノコを120で売って下さい。");
  EXPECT_EQ(TranslatorFor("xx")("売る"), "売る");
}

TEST(Translation, CatalogueReaderRefusesWhatIsNoCatalogue) {
  const std::vector<std::uint8_t> cases[] = {
      {},
      {0x12, 0x34, 0x56, 0x78, 0, 0, 0, 0},
      // The right magic, a table of one string lying past the end.
      {0xde, 0x12, 0x04, 0x95, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 28, 0, 0, 0, 36, 0, 0, 0, 0, 0, 0, 0, 0,
       0, 0, 0, 9, 0, 0, 0, 200, 0, 0, 0, 1, 0, 0, 0, 1},
  };
  for (const auto& bytes : cases) EXPECT_FALSE(MessageCatalogue::Read(bytes).has_value()) << bytes.size();
  for (const BuiltInCatalogue& built_in : BuiltInCatalogues()) {
    EXPECT_TRUE(MessageCatalogue::Read(built_in.mo).has_value()) << built_in.language;
  }
}

// As gettext chooses: LANGUAGE's list unless the locale is C, then LC_ALL,
// LC_MESSAGES, LANG; Japanese when nothing matches.
TEST(Languages, ChosenFromTheEnvironmentAsGettextDoes) {
  const struct {
    std::map<std::string, std::string> environment;
    const char* language;
  } cases[] = {
      {{}, "ja"},
      {{{"LANG", "en_US.UTF-8"}}, "en"},
      {{{"LANG", "ja_JP.UTF-8"}}, "ja"},
      {{{"LANG", "fr_FR.UTF-8"}}, "ja"},
      {{{"LANG", "C.UTF-8"}}, "ja"},
      {{{"LANG", "de_AT.UTF-8"}}, "de"},
      {{{"LANGUAGE", "fr:en_GB:ja"}, {"LANG", "de_DE.UTF-8"}}, "en"},
      {{{"LANGUAGE", "ja:en"}, {"LANG", "en_US.UTF-8"}}, "ja"},
      {{{"LANGUAGE", "fr"}, {"LANG", "en_US.UTF-8"}}, "ja"},  // LANGUAGE is the whole list
      {{{"LANGUAGE", "en"}, {"LANG", "C"}}, "ja"},             // ignored under the C locale
      {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, "ja"},
      {{{"LC_MESSAGES", "en_GB.UTF-8@euro"}, {"LANG", "ja_JP.UTF-8"}}, "en"},
      {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_GB"}}, "ja"},
  };
  for (const auto& c : cases) {
    const std::string chosen = LanguageFromEnvironment([&](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    });
    EXPECT_EQ(chosen, c.language) << ::testing::PrintToString(c.environment);
  }
  EXPECT_EQ(FirstAvailable({"fr-FR", "en-US", "ja"}), "en");  // a browser's list
  EXPECT_EQ(FirstAvailable({"fr-FR"}), "ja");
  EXPECT_EQ(FirstAvailable({"de-CH", "en"}), "de");
}

// The rule the page runs too, over languages with and without a country: a
// country is dropped from what is wanted, never added to it.
TEST(Languages, ChoiceTriesEachWantedThenWithoutItsCountry) {
  constexpr std::string_view have[] = {"ja", "en", "pt_BR"};
  struct Case {
    std::vector<std::string_view> wanted;
    std::size_t chosen;
  };
  const Case cases[] = {
      {{}, 0},
      {{"fr", "de-DE"}, 0},
      {{"en"}, 1},
      {{"en-US", "ja"}, 1},
      {{"en_GB.UTF-8@euro"}, 1},
      {{"", ".UTF-8", "en"}, 1},
      {{"pt-BR"}, 2},
      {{"pt_BR.UTF-8"}, 2},
      {{"pt", "en"}, 1},     // no bare pt to fall back to
      {{"pt-PT", "ja"}, 0},  // nor another country's
      {{"EN"}, 0},           // names are compared as catalogues spell them
      {{"ja-JP", "en"}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseLanguage(c.wanted, have), c.chosen) << ::testing::PrintToString(c.wanted);
  }
}

// The session shows every text in its language, measured after translation,
// and a question reaches the platform translated.
// A switch of languages names each in its own words, whatever the game speaks.
TEST(Languages, EachNamedInItsOwnWords) {
  const std::map<std::string, std::string> expected = {
      {"ja", "日本語"}, {"en", "English"}, {"de", "Deutsch"}, {"zh_CN", "简体中文"}};
  for (const std::string& language : Languages()) {
    const auto known = expected.find(language);
    ASSERT_NE(known, expected.end()) << language;
    EXPECT_EQ(OwnName(language), known->second);
  }
  EXPECT_EQ(OwnName("xx"), "日本語");
}

TEST(Translation, SessionShowsAndMeasuresInItsLanguage) {
  testing::FakePlatform platform;
  Session session(platform);
  testing::RecordingScreen screen;
  session.Attach(screen);
  const std::size_t money = *session.IndexOf("Label1");  // under the title's cover until a language is chosen
  const std::size_t title_picture = *session.IndexOf("Image6");
  EXPECT_EQ(screen.title, "ルピナート(フリー版)");
  EXPECT_EQ(screen.Face(*session.IndexOf("Button12")).caption, "はじめからスタート");
  EXPECT_EQ(screen.AccessOf(title_picture).name, "タイトル");

  session.SetLanguage("en");
  EXPECT_EQ(session.Language(), "en");
  EXPECT_EQ(screen.title, "Lupinart (free edition)");
  EXPECT_EQ(screen.Face(money).caption, "Gold");
  EXPECT_EQ(screen.BoxOf(money).width, 4 * testing::RecordingScreen::kByteWidth);  // grew with "Gold", not "所持金"
  EXPECT_EQ(screen.AccessOf(title_picture).name, "Title") << "a screen reader hears the new language at once";
  EXPECT_EQ(std::count(screen.measured.begin(), screen.measured.end(), "Gold"), 1);
  EXPECT_EQ(session.Face(*session.IndexOf("Button12")).caption, "New game");

  session.Click(*session.IndexOf("Button12"));
  platform.answers = {false};
  session.Run(&TForm1::Button4Click);  // to the forest: the bodyguard's fee
  ASSERT_EQ(platform.questions.size(), 1u);
  EXPECT_EQ(platform.questions[0].text, "The bodyguard's fee is 100 G.");
  EXPECT_EQ(platform.questions[0].caption, "Forest");

  session.Report("セーブデータのフォルダが見つかりません。");
  ASSERT_EQ(screen.error_boxes.size(), 1u);
  EXPECT_EQ(screen.error_boxes[0].caption, "Lupinart (free edition)");
  EXPECT_EQ(screen.error_boxes[0].message, "The folder for saved games cannot be found.");

  session.SetLanguage("ja");
  EXPECT_EQ(screen.Face(money).caption, "所持金");
  EXPECT_EQ(screen.AccessOf(*session.IndexOf("Image1")).name, "店の様子");
  EXPECT_EQ(screen.title, "ルピナート(フリー版)");
}

}  // namespace
}  // namespace magicshop::view
