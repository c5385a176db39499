/*
 * Checks the four travel buttons, from the question about the fee to the opened expedition. A
 * click heals the bodyguard and sets the monster's attack whatever the answer; a Yes with enough
 * money then takes the fee, books costs, sets the step count and shows the place. The table holds
 * the expected values for each place, and the later tests cover refusals, money that changes while
 * the question is open and two clicks in a row.
 */
#include <gtest/gtest.h>

#include "tests/game/expedition/expedition_fixture.h"

namespace magicshop::testing {
namespace {

struct SettingOutCase {
  void (TForm1::*travel)();
  const char* question;
  const char* caption;
  std::int32_t fee;
  std::int32_t costs;
  std::int32_t monsterAttack;
  std::int32_t explorations;
  const char* explorationsLabel;
  std::int32_t scene;
  const char* picture;
};

// The booked costs are half the fee, for example 250 of 500 for the mountain.
const SettingOutCase kPlaces[] = {
    {&TForm1::Button4Click, "用心棒代100必要です。", "森に行く", 100, 50, 10, 10, "残り10回", 2, "/img/mori.jpg"},
    {&TForm1::Button7Click, "用心棒代500必要です。", "山に行く", 500, 250, 30, 20, "残り20回", 3, "/img/yama.jpg"},
    {&TForm1::Button8Click, "用心棒代1000必要です。", "川に行く", 1000, 500, 50, 30, "残り30回", 4, "/img/kawa.jpg"},
    {&TForm1::Button9Click, "用心棒代5000必要です。", "遺跡に行く", 5000, 2500, 90, 100, "残り100回", 5, "/img/iseki.jpg"},
};

TEST(SettingOut, EachPlaceTakesItsFeeAndOpensItsExpedition) {
  for (const SettingOutCase& place : kPlaces) {
    SCOPED_TRACE(place.caption);
    OpenShop shop;
    TForm1& form = shop.form;
    form.State.GuardHp = 37;  // left low by an earlier expedition
    form.State.Costs = 0;
    form.ProgressBar1.Position = 20;
    form.ProgressBar2.Position = 0;

    shop.SetOut(place.travel, place.fee);

    ASSERT_EQ(shop.platform.questions.size(), 1u);
    EXPECT_EQ(shop.platform.questions[0].text, place.question);
    EXPECT_EQ(shop.platform.questions[0].caption, place.caption);
    // The SetOut helper puts exactly the fee in the purse, so a check for more than the fee would
    // fail here.
    EXPECT_EQ(form.State.Money, 0);  // exactly the fee is enough
    EXPECT_EQ(form.State.Costs, place.costs);
    EXPECT_EQ(form.State.GuardHp, form.State.GuardMaxHp);
    EXPECT_EQ(form.State.MonsterAttack, place.monsterAttack);
    EXPECT_EQ(form.State.ExploreLeft, place.explorations);
    EXPECT_EQ(form.Label8.Caption, place.explorationsLabel);
    EXPECT_EQ(form.State.Scene, place.scene);
    EXPECT_EQ(shop.Shown(form.Image1), place.picture);
    EXPECT_EQ(form.ProgressBar1.Position, 100);
    EXPECT_EQ(form.ProgressBar2.Position, 100);
    EXPECT_FALSE(form.Button2.Enabled);
    EXPECT_FALSE(form.Button3.Enabled);
    EXPECT_FALSE(form.Button5.Enabled);
    // The explore button is shown by giving it a width; at width 0 it is hidden.
    EXPECT_EQ(form.Button6.Width, 75);
    EXPECT_TRUE(shop.platform.errors.empty());
  }
}

// Declining, or too little money after Yes, heals and fills the bars but
// changes nothing else and says nothing.
TEST(SettingOut, NoOrShortMoneyOnlyHealsTheBodyguard) {
  struct Refusal {
    const char* what;
    bool answer;
    std::int32_t money;
  };
  // Each refusal fails for one reason only: the first has the money but not the Yes, the second
  // has the Yes but 4999 of the 5000.
  const Refusal kRefusals[] = {{"answered No", false, 5000}, {"one short of the fee", true, 4999}};
  for (const Refusal& refusal : kRefusals) {
    SCOPED_TRACE(refusal.what);
    OpenShop shop;
    TForm1& form = shop.form;
    form.State.Money = refusal.money;
    form.State.GuardHp = 12;
    form.ProgressBar1.Position = 6;
    shop.platform.answers.push_back(refusal.answer);

    form.Button9Click();

    EXPECT_EQ(form.State.GuardHp, 200);
    // The attack is already the ruins' 90 although nobody set out. The next travel click
    // overwrites it.
    EXPECT_EQ(form.State.MonsterAttack, 90);
    EXPECT_EQ(form.ProgressBar1.Position, 100);
    EXPECT_EQ(form.State.Money, refusal.money);
    EXPECT_EQ(form.State.Costs, 0);
    EXPECT_EQ(form.State.Scene, 0);
    // Still the start value, not the 100 steps of the ruins.
    EXPECT_EQ(form.State.ExploreLeft, 10);
    EXPECT_EQ(form.Label8.Caption, "");
    EXPECT_EQ(form.Button6.Width, 0);
    EXPECT_TRUE(form.Button2.Enabled);
    EXPECT_TRUE(shop.platform.pictures_loaded.empty());
    EXPECT_TRUE(shop.platform.errors.empty());
  }
}

// Ticks go on while the question is open: money is read after the answer.
TEST_F(ExpeditionTest, MoneyIsReadAfterTheAnswer) {
  form.State.Money = 100;
  // Runs while the question is open and drops the purse to one below the fee. Had the click read
  // the money beforehand, it would have set out.
  platform.while_asking = [this] { form.State.Money = 99; };
  form.Button4Click();
  EXPECT_EQ(form.State.Scene, 0);
  EXPECT_EQ(form.State.Money, 99);
}

// Before the next tick disables the travel buttons a second click sets out
// again, with its own question and fee.
TEST_F(ExpeditionTest, SecondTravelClickBeforeATickSetsOutAgain) {
  form.State.Money = 700;
  // No answers are queued in this test, yet both clicks set out, so the fake platform says Yes by
  // itself.
  form.Button4Click();
  form.Button7Click();
  EXPECT_EQ(platform.questions.size(), 2u);
  // Both fees are taken and nothing is refunded: 700 - 100 - 500 = 100. The costs add up too, 50 +
  // 250 = 300, while scene, steps and attack are those of the second place.
  EXPECT_EQ(form.State.Money, 100);
  EXPECT_EQ(form.State.Costs, 300);
  EXPECT_EQ(form.State.Scene, 3);
  EXPECT_EQ(form.State.ExploreLeft, 20);
  EXPECT_EQ(form.State.MonsterAttack, 30);
  EXPECT_EQ(Shown(form.Image1), "/img/yama.jpg");
}

}  // namespace
}  // namespace magicshop::testing
