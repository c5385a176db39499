/*
 * Checks text widths against a fake page that answers from a fixed table and logs each request. A
 * test builds the page, hands its callback to a CharacterAdvances, calls Width, and then compares
 * both the returned sum and the log. DecodeUtf8 is also tested directly, and the fake page relies
 * on it to split what it is asked.
 */
#include "frontends/web/character_advances.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace magicshop::web {
namespace {

// A page whose characters are as wide as the fixture says, and which
// remembers what it was asked.
struct FakePage {
  std::map<char32_t, double> widths{{U'1', 6.5}, {U'2', 6.5}, {U'売', 12.0}, {U'る', 11.25}, {U' ', 3.0},
                                    {U'😀', 14.0}};
  std::vector<std::u32string> asked;

  // The callback keeps a pointer to this page, so the page must outlive the CharacterAdvances that
  // received it. A character missing from `widths` makes `at` throw.
  CharacterAdvances::Ask Ask() {
    return [this](const std::string& characters, double* advances) {
      std::vector<char32_t> points;
      EXPECT_TRUE(DecodeUtf8(characters, points));
      asked.emplace_back(points.begin(), points.end());
      for (std::size_t i = 0; i < points.size(); ++i) advances[i] = widths.at(points[i]);
    };
  }
};

TEST(CharacterAdvances, AddsUpEachCharacterAskingEachOnce) {
  FakePage page;
  CharacterAdvances advances(page.Ask());
  // Exact comparison holds because these widths are binary fractions; the sum is 39.25.
  EXPECT_EQ(advances.Width("売る 12"), 12.0 + 11.25 + 3.0 + 6.5 + 6.5);
  EXPECT_EQ(advances.Width("21"), 13.0);
  EXPECT_EQ(advances.Width("😀1"), 20.5);
  EXPECT_EQ(advances.Width(""), 0.0);
  // The first text asks for its characters in their order, a repeated one
  // once; later texts only for what is new.
  ASSERT_EQ(page.asked.size(), 2u);
  EXPECT_EQ(page.asked[0], U"売る 12");
  EXPECT_EQ(page.asked[1], U"😀");
}

TEST(CharacterAdvances, LeavesToThePageWhatMustBeMeasuredWhole) {
  struct Case {
    const char* what;
    std::string text;
  };
  // The first five are valid UTF-8 and still refused; the rest are not valid UTF-8.
  const Case cases[] = {
      {"a combining voiced mark", "か\u3099"},
      {"a combining accent", "e\u0301"},
      {"a variation selector", "葛\U000E0100"},
      {"a zero-width joiner", "1\u200D2"},
      {"a line break", "1\n2"},
      {"a byte that starts nothing", "1\x80"},
      {"a sequence cut short", "\xE5\xA3"},
      {"an overlong form", "\xC0\xB1"},
      {"a surrogate", "\xED\xA0\x80"},
      {"past U+10FFFF", "\xF4\x90\x80\x80"},
  };
  for (const Case& c : cases) {
    FakePage page;
    CharacterAdvances advances(page.Ask());
    EXPECT_FALSE(advances.Width(c.text).has_value()) << c.what;
    EXPECT_TRUE(page.asked.empty()) << c.what;
  }
}

TEST(DecodeUtf8, ReadsEveryLength) {
  std::vector<char32_t> points;
  // One, two, three and four bytes long, in that order.
  ASSERT_TRUE(DecodeUtf8("a\u00e9\u58f2\U0001F600", points));
  EXPECT_EQ(points, (std::vector<char32_t>{U'a', U'\u00e9', U'\u58f2', U'\U0001F600'}));
}

}  // namespace
}  // namespace magicshop::web
