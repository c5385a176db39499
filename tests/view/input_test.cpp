#include "view/input.h"

#include <gtest/gtest.h>

#include "tests/support/fake_platform.h"

namespace magicshop::view {
namespace {

class ViewInput : public ::testing::Test {
 protected:
  testing::FakePlatform platform;
  TForm1 form{platform};
};

// The highlight and ItemIndex agree: a click below the lines changes neither,
// and an ItemIndex that names no line shows no highlight.
TEST_F(ViewInput, AClickBelowTheLinesChangesNothing) {
  TListBox& shelf = form.ListBox1;
  shelf.Items = {"傷回復草", "毒消し草", "ロングソード"};
  ClickLine(shelf, 1);
  EXPECT_EQ(shelf.ItemIndex, 1);
  EXPECT_EQ(ShownSelection(shelf), 1);
  for (int below : {-1, 3, 40}) {
    ClickLine(shelf, below);
    EXPECT_EQ(shelf.ItemIndex, 1) << below;
    EXPECT_EQ(ShownSelection(shelf), 1) << below;
  }
  shelf.Items.pop_back();
  shelf.Items.pop_back();  // the selected line is gone
  EXPECT_EQ(ShownSelection(shelf), -1);
  shelf.Items.clear();
  shelf.ItemIndex = 0;
  EXPECT_EQ(ShownSelection(shelf), -1);
}

TEST_F(ViewInput, ARadioButtonComesOnAloneInItsGroupBeforeItsHandler) {
  EXPECT_TRUE(CheckRadioButton(form, form.RadioButton3));
  EXPECT_TRUE(form.RadioButton3.Checked);
  EXPECT_TRUE(CheckRadioButton(form, form.RadioButton1));
  EXPECT_TRUE(form.RadioButton1.Checked);
  EXPECT_FALSE(form.RadioButton3.Checked);
  EXPECT_FALSE(form.RadioButton2.Checked);
  // Clicking the one that is on changes nothing and runs no handler.
  EXPECT_FALSE(CheckRadioButton(form, form.RadioButton1));
  EXPECT_TRUE(form.RadioButton1.Checked);
}

}  // namespace
}  // namespace magicshop::view
