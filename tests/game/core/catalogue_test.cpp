/*
 * Checks how catalogue lines are parsed and what the form holds once constructed. Single lines go
 * straight to ParseCatalogueLine as parameters, while the second test builds a TForm1 on a fake
 * platform and reads the list box and the parallel item arrays, where one index means the same
 * item throughout.
 */
#include "game/core/catalogue.h"

#include <set>

#include <gtest/gtest.h>

#include "tests/support/fake_platform.h"
#include "game/form/form1.h"

namespace magicshop {
namespace {

struct LineCase {
  const char* line;
  const char* name;
  std::int32_t price, attack, defense, rank;
};

class CatalogueLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CatalogueLineTest, Parses) {
  const LineCase& c = GetParam();
  const CatalogueEntry e = ParseCatalogueLine(c.line);
  EXPECT_EQ(e.name, c.name);
  EXPECT_EQ(e.price, c.price);
  EXPECT_EQ(e.attack, c.attack);
  EXPECT_EQ(e.defense, c.defense);
  EXPECT_EQ(e.rank, c.rank);
}

// The dot separates attack from defense and is no decimal point: `0.10-2` gives attack 0, defense
// 10, rank 2, whereas `0.1-1` gives defense 1.
INSTANTIATE_TEST_SUITE_P(
    Lines, CatalogueLineTest,
    ::testing::Values(LineCase{"傷回復草,9=0.0-11", "傷回復草", 9, 0, 0, 11},
                      LineCase{"ライトアーマー,300=0.15-0", "ライトアーマー", 300, 0, 15, 0},
                      LineCase{"古い鎧,55=0.1-1", "古い鎧", 55, 0, 1, 1},
                      LineCase{"ドライブアーマー,200=0.10-2", "ドライブアーマー", 200, 0, 10, 2},
                      LineCase{"竜神の剣,820=40.0-3", "竜神の剣", 820, 40, 0, 3},
                      LineCase{"小人の笛,770=0.0-3", "小人の笛", 770, 0, 0, 3}));

TEST(Catalogue, FormCreateFillsTheArraysAndKeepsTheLines) {
  testing::FakePlatform platform;
  platform.current_directory = "/home/shop";
  TForm1 form(platform);
  const GameState& s = form.State;
  ASSERT_EQ(form.ListBox3.Items.size(), 69u);
  EXPECT_EQ(form.ListBox3.Items[0], "傷回復草,9=0.0-11");
  EXPECT_EQ(s.ItemName[0], "傷回復草");
  EXPECT_EQ(s.ItemName[68], "小人の笛");
  EXPECT_EQ(s.ItemPrice[68], 770);
  EXPECT_EQ(s.ItemRank[68], 3);
  // The first slot past the 69 catalogue lines stays empty with price 0.
  EXPECT_TRUE(s.ItemName[69].empty());
  EXPECT_EQ(s.ItemPrice[69], 0);
  EXPECT_EQ(s.BaseDir, "/home/shop");

  // A set drops duplicates, so a size of 69 proves that every name is distinct.
  std::set<std::string> names(s.ItemName.begin(), s.ItemName.begin() + 69);
  EXPECT_EQ(names.size(), 69u);
  int weapons = 0, armours = 0, both = 0;
  for (int i = 0; i < 69; ++i) {
    EXPECT_GT(s.ItemPrice[i], 0) << s.ItemName[i];
    // Each comparison adds 1 when true.
    weapons += s.ItemAttack[i] > 0;
    armours += s.ItemDefense[i] > 0;
    both += s.ItemAttack[i] > 0 && s.ItemDefense[i] > 0;
  }
  EXPECT_EQ(weapons, 23);
  EXPECT_EQ(armours, 23);
  EXPECT_EQ(both, 0);
}

}  // namespace
}  // namespace magicshop
