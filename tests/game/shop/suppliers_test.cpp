#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/catalogue.h"
#include "game/shop/supplier_table.h"
#include "tests/game/shop/shop_fixture.h"
#include "tests/game/shop/view_clicks.h"

namespace magicshop::testing {
namespace {

using Lines = std::vector<std::string>;

bool NoneChecked(const TForm1& f) {
  return !f.RadioButton1.Checked && !f.RadioButton2.Checked && !f.RadioButton3.Checked && !f.RadioButton4.Checked;
}

TEST_F(ShopTest, TheHerbFarmIsAlwaysOpenAndSellsForNine) {
  form.State.Money = 9;
  PickSupplier(form, 0);
  EXPECT_EQ(form.ListBox2.Items, (Lines{"傷回復草 ＠９", "毒回復草 ＠１８", "マヒ回復草 ＠２７", "疲労回復草 ＠３６",
                                        "精神安定草 ＠４５"}));
  EXPECT_TRUE(platform.questions.empty());
  form.ListBox2.ItemIndex = 0;
  form.Button1Click();
  EXPECT_EQ(form.ListBox1.Items, Lines{"傷回復草"});
  EXPECT_EQ(form.State.Money, 0);
  EXPECT_EQ(form.State.Costs, 9);
  form.Button1Click();  // 0 is short of 9
  EXPECT_EQ(form.ListBox1.Items.size(), 1u);
  EXPECT_EQ(form.State.Costs, 9);
}

TEST_F(ShopTest, EachClickBuysOneMorePiece) {
  form.State.Money = 1000;
  PickSupplier(form, 0);
  form.ListBox2.ItemIndex = 4;
  for (int click = 0; click < 3; ++click) form.Button1Click();
  EXPECT_EQ(form.ListBox1.Items, (Lines{"精神安定草", "精神安定草", "精神安定草"}));
  EXPECT_EQ(form.State.Money, 1000 - 3 * 45);
}

TEST_F(ShopTest, AContractIsPaidOnceAndTheGoodsShowOnTheNextPick) {
  form.State.Money = 600;
  PickSupplier(form, 1);
  ASSERT_EQ(platform.questions.size(), 1u);
  EXPECT_EQ(platform.questions[0].text, "取引の契約料500必要です。");
  EXPECT_EQ(platform.questions[0].caption, "取引契約");
  EXPECT_EQ(form.State.Money, 100);
  EXPECT_EQ(form.State.Costs, 500);
  EXPECT_EQ(form.State.Contracts, 1);
  EXPECT_TRUE(NoneChecked(form));
  EXPECT_TRUE(form.ListBox2.Items.empty());

  PickSupplier(form, 1);
  EXPECT_EQ(platform.questions.size(), 1u);
  EXPECT_EQ(form.ListBox2.Items, (Lines{"ナイフ\u3000＠５０", "銅剣\u3000＠１００", "刀\u3000＠１５０",
                                        "鋼の剣\u3000＠２００", "クリスタルソード\u3000＠２５０"}));
  EXPECT_TRUE(form.RadioButton1.Checked == false && form.RadioButton2.Checked);
}

TEST_F(ShopTest, TheHighestContractOpensTheLowerOnes) {
  form.State.Money = 10000;
  PickSupplier(form, 3);
  EXPECT_EQ(platform.questions.back().text, "取引の契約料10000必要です。");
  EXPECT_EQ(form.State.Money, 0);
  EXPECT_EQ(form.State.Contracts, 3);
  for (int which : {1, 2, 3}) {
    PickSupplier(form, which);
    EXPECT_EQ(form.ListBox2.Items.size(), 5u);
  }
  EXPECT_EQ(platform.questions.size(), 1u);
  EXPECT_EQ(form.ListBox2.Items[4], "ダイヤのネックレス\u3000＠７５０");
}

TEST_F(ShopTest, AHigherSupplierAsksItsOwnFee) {
  form.State.Contracts = 1;
  form.State.Money = 5000;
  PickSupplier(form, 1);
  EXPECT_TRUE(platform.questions.empty());
  PickSupplier(form, 2);
  ASSERT_EQ(platform.questions.size(), 1u);
  EXPECT_EQ(platform.questions[0].text, "取引の契約料5000必要です。");
  EXPECT_EQ(form.State.Contracts, 2);
  EXPECT_EQ(form.State.Money, 0);
}

TEST_F(ShopTest, ShortMoneyOrNoLeavesTheContractUnmadeWithoutAMessage) {
  struct Case {
    std::int32_t money;
    bool answer;
  };
  for (const Case c : {Case{499, true}, Case{600, false}}) {
    FakePlatform host;
    TForm1 f(host);
    f.State.Money = c.money;
    host.answers = {c.answer};
    PickSupplier(f, 0);
    f.ListBox2.ItemIndex = 2;
    PickSupplier(f, 1);
    EXPECT_EQ(f.State.Money, c.money);
    EXPECT_EQ(f.State.Contracts, 0);
    EXPECT_EQ(f.State.Costs, 0);
    EXPECT_TRUE(NoneChecked(f));
    EXPECT_TRUE(f.ListBox2.Items.empty());
    EXPECT_EQ(f.ListBox2.ItemIndex, -1);
    EXPECT_TRUE(host.errors.empty());
    f.Button1Click();  // nothing is checked: nothing bought
    EXPECT_TRUE(f.ListBox1.Items.empty());
  }
}

TEST_F(ShopTest, MoneyIsReadAfterTheAnswer) {
  form.State.Money = 600;
  platform.while_asking = [&] { form.State.Money = 400; };  // e.g. tax day while the box was open
  PickSupplier(form, 1);
  EXPECT_EQ(form.State.Contracts, 0);
  EXPECT_EQ(form.State.Money, 400);
}

TEST_F(ShopTest, TheSelectedRowStaysWhenTheSupplierChanges) {
  form.State.Contracts = 1;
  form.State.Money = 1000;
  PickSupplier(form, 0);
  form.ListBox2.ItemIndex = 4;
  PickSupplier(form, 1);
  EXPECT_EQ(form.ListBox2.ItemIndex, 4);
  form.Button1Click();
  EXPECT_EQ(form.ListBox1.Items, Lines{"クリスタルソード"});
  EXPECT_EQ(form.State.Money, 750);
}

TEST_F(ShopTest, ASelectionOfNoRowBuysNothing) {
  form.State.Money = 1000;
  PickSupplier(form, 0);
  for (const int selection : {-1, 5, 99, -8}) {
    form.ListBox2.ItemIndex = selection;
    form.Button1Click();
    EXPECT_TRUE(form.ListBox1.Items.empty()) << selection;
    EXPECT_EQ(form.ListBox2.ItemIndex, -1) << selection;
  }
  // Nothing checked although rows are listed and one is selected.
  form.RadioButton1.Checked = false;
  form.ListBox2.ItemIndex = 0;
  form.Button1Click();
  EXPECT_TRUE(form.ListBox1.Items.empty());
}

TEST(SupplierGoods, EveryRowSellsACatalogueItemAtItsCataloguePrice) {
  for (const Supplier& supplier : kSuppliers) {
    for (const SupplierGoods& goods : supplier.goods) {
      bool found = false;
      for (std::string_view line : CatalogueLines()) {
        const CatalogueEntry entry = ParseCatalogueLine(line);
        if (entry.name != goods.shelfName) continue;
        found = true;
        EXPECT_EQ(entry.price, goods.price) << goods.shelfName;
      }
      EXPECT_TRUE(found) << goods.shelfName;
      // The line is the name, one separator, "＠" and the price in full-width digits.
      const std::string herbSeparator = " ";
      const std::string separator = supplier.level == 0 ? herbSeparator : std::string("\u3000");
      EXPECT_EQ(std::string(goods.line).rfind(std::string(goods.shelfName) + separator + "＠", 0), 0u) << goods.line;
    }
  }
}

}  // namespace
}  // namespace magicshop::testing
