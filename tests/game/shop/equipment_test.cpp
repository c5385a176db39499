/*
 * Checks how a double click on a shelf line equips the bodyguard. The piece leaves the shelf, its
 * name goes to the weapon or armour label and its bonus to the matching state field, and the name
 * that stood on the label goes to the end of the shelf. Label and bonus describe the same piece,
 * so tests that start with one equipped set both. The last test covers the shelf selection when a
 * sale removes a line.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/shop/shop_fixture.h"
#include "tests/game/shop/view_clicks.h"

namespace magicshop::testing {
namespace {

using Lines = std::vector<std::string>;

// The first click finds an empty weapon label, so nothing comes back to the shelf.
TEST_F(ShopTest, AWeaponMovesToTheBodyguardAndTheOldOneBackToTheShelf) {
  Shelf({"傷回復草", "ナイフ", "銅剣"});
  DoubleClickShelf(form, 1);
  EXPECT_EQ(form.ListBox1.Items, (Lines{"傷回復草", "銅剣"}));
  EXPECT_EQ(form.Label15.Caption, "ナイフ");
  EXPECT_EQ(form.State.WeaponBonus, 1);
  EXPECT_EQ(form.ListBox1.ItemIndex, -1);
  DoubleClickShelf(form, 1);
  EXPECT_EQ(form.ListBox1.Items, (Lines{"傷回復草", "ナイフ"}));
  EXPECT_EQ(form.Label15.Caption, "銅剣");
  EXPECT_EQ(form.State.WeaponBonus, 3);
}

// Weapon and armour are separate places: filling one leaves the name and bonus of the other alone.
TEST_F(ShopTest, AnArmourGoesToItsOwnLabel) {
  Shelf({"ライトアーマー"});
  form.Label15.Caption = "ナイフ";
  form.State.WeaponBonus = 1;
  DoubleClickShelf(form, 0);
  EXPECT_EQ(form.Label16.Caption, "ライトアーマー");
  EXPECT_EQ(form.State.ArmorBonus, 15);
  EXPECT_EQ(form.Label15.Caption, "ナイフ");
  EXPECT_EQ(form.State.WeaponBonus, 1);
  EXPECT_TRUE(form.ListBox1.Items.empty());
}

// A name that is no known item is treated like goods that cannot be worn.
TEST_F(ShopTest, GoodsThatAreNeitherWeaponNorArmourStayOnTheShelf) {
  for (const char* item : {"傷回復草", "水晶のネックレス", "小人の笛", "no such item"}) {
    Shelf({item});
    DoubleClickShelf(form, 0);
    EXPECT_EQ(form.ListBox1.Items, Lines{item});
    EXPECT_EQ(form.Label15.Caption, "");
    EXPECT_EQ(form.Label16.Caption, "");
    EXPECT_EQ(form.State.WeaponBonus + form.State.ArmorBonus, 0);
  }
}

// The clicked line is removed and the equal name from the label is appended, so the shelf keeps
// its length and only the order changes.
TEST_F(ShopTest, TheSamePieceAgainOnlyMovesItToTheEnd) {
  Shelf({"ナイフ", "傷回復草"});
  form.Label15.Caption = "ナイフ";
  form.State.WeaponBonus = 1;
  DoubleClickShelf(form, 0);
  EXPECT_EQ(form.ListBox1.Items, (Lines{"傷回復草", "ナイフ"}));
  EXPECT_EQ(form.Label15.Caption, "ナイフ");
  EXPECT_EQ(form.State.WeaponBonus, 1);
}

// The bonus is replaced, neither added up nor kept at the higher value: 9 becomes 1.
TEST_F(ShopTest, AWeakerWeaponLowersTheBonus) {
  Shelf({"ナイフ"});
  form.Label15.Caption = "クリスタルソード";
  form.State.WeaponBonus = 9;
  DoubleClickShelf(form, 0);
  EXPECT_EQ(form.State.WeaponBonus, 1);
  EXPECT_EQ(form.ListBox1.Items, Lines{"クリスタルソード"});
}

// Scene 3 does not block equipping, unlike scene 1 in the next test.
TEST_F(ShopTest, EquippingWorksOnAnExpedition) {
  Shelf({"竜神の剣"});
  form.State.Scene = 3;
  DoubleClickShelf(form, 0);
  EXPECT_EQ(form.Label15.Caption, "竜神の剣");
  EXPECT_EQ(form.State.WeaponBonus, 40);
}

// Both a weapon and an armour are tried, since each has its own label and bonus that must stay as
// they were.
TEST_F(ShopTest, WithACustomerAtTheCounterNothingChanges) {
  Shelf({"クリスタルソード", "ドラゴンメイル"});
  form.State.Scene = 1;
  form.Label15.Caption = "ナイフ";
  form.State.WeaponBonus = 1;
  for (const int line : {0, 1}) {
    DoubleClickShelf(form, line);
    EXPECT_EQ(form.ListBox1.Items, (Lines{"クリスタルソード", "ドラゴンメイル"}));
    EXPECT_EQ(form.Label15.Caption, "ナイフ");
    EXPECT_EQ(form.State.WeaponBonus, 1);
    EXPECT_EQ(form.Label16.Caption, "");
    EXPECT_EQ(form.State.ArmorBonus, 0);
  }
}

TEST_F(ShopTest, ADoubleClickOnNoLineDoesNothing) {
  Shelf({"ナイフ"});
  // On a shelf of one line, 1 is the first index past the end; the negative values cover no
  // selection and an index below it.
  for (const int line : {-1, 1, 7, -3}) {
    DoubleClickShelf(form, line);
    EXPECT_EQ(form.ListBox1.Items, Lines{"ナイフ"}) << line;
    EXPECT_EQ(form.Label15.Caption, "") << line;
    EXPECT_EQ(form.ListBox1.ItemIndex, -1) << line;
    EXPECT_TRUE(platform.errors.empty());
  }
  Shelf({});
  DoubleClickShelf(form, 0);
  EXPECT_EQ(form.ListBox1.ItemIndex, -1);
}

TEST_F(ShopTest, SellingALineKeepsTheShelfSelectionOnItsLine) {
  Shelf({"傷回復草", "銅剣", "刀"});
  struct Case {
    int selected;
    int after;
  };
  for (const Case c : {Case{2, 1}, Case{1, -1}, Case{0, 0}}) {
    // The sale of the case before took a line away, so the shelf is filled again.
    Shelf({"傷回復草", "銅剣", "刀"});
    CustomerWants(1, 60);
    form.ListBox1.ItemIndex = c.selected;
    ClockWhere([](const Draws& d) { return d[0] % 6 != 1; });
    form.Button2Click();
    EXPECT_EQ(form.ListBox1.ItemIndex, c.after) << c.selected;
  }
}

}  // namespace
}  // namespace magicshop::testing
