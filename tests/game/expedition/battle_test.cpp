/*
 * Drives battles through BattleTick, which alternates between a strike and a settle as BattlePhase
 * flips between 0 and 1. A strike draws who hits, moves that picture and changes hit points; the
 * settle puts the pictures back and only then looks for a beaten side. A win returns to exploring,
 * a loss charges a fee and sends the bodyguard home. The tests pick the striker by choosing the
 * clock second that seeds the draw. The hit point bars are checked both as a plain function and
 * through the form.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/expedition/hit_point_bar.h"
#include "tests/game/expedition/expedition_fixture.h"
#include "tests/support/clock_search.h"

namespace magicshop::testing {
namespace {

// The values matter: Tick compares them with the remainder of the first draw divided by 2, so an
// even draw means the bodyguard strikes.
enum Striker { kGuard = 0, kMonster = 1 };

// A battle in the forest, as an exploration step that met a monster leaves it.
class BattleTest : public ExpeditionTest {
 protected:
  // Setting out comes first because it sets the scene, the attack and full hit points. The panel,
  // button and timer values after it are those an encounter leaves behind.
  BattleTest() {
    SetOut(&TForm1::Button4Click, 100);
    form.State.MonsterHp = form.State.MonsterMaxHp = 100;
    form.Panel3.Width = 340;
    form.Button6.Enabled = false;
    form.Timer1.Interval = 501;
  }

  // Picks the striker only when BattlePhase is 0. In phase 1 the tick is a settle, which draws
  // nothing, and the argument has no effect.
  void Tick(Striker striker) {
    platform.now = SecondWhere([&](const Draws& d) { return d[0] % 2 == striker; });
    form.BattleTick();
  }
};

TEST_F(BattleTest, StrikeMovesTheStrikerAndDealsItsDamage) {
  struct Case {
    const char* what;
    Striker striker;
    std::int32_t guardAttack, weaponBonus, monsterAttack, armorBonus;
    std::int32_t guardHp, monsterHp;
    std::int32_t guardHpAfter, monsterHpAfter;
    int guardTop, monsterTop;
  };
  // Damage is attack plus weapon bonus, or monster attack minus armour bonus. With the sword 100 -
  // (20 + 9) = 71, with armour 200 - (30 - 8) = 178. Armour of 15 against an attack of 10 makes
  // the damage -5, which raises 200 to 205.
  const Case kCases[] = {
      {"bodyguard, bare hands", kGuard, 10, 0, 10, 0, 200, 100, 200, 90, 160, 55},
      {"bodyguard with a sword", kGuard, 20, 9, 10, 0, 200, 100, 200, 71, 160, 55},
      {"monster against no armour", kMonster, 10, 0, 10, 0, 200, 100, 190, 100, 200, 95},
      {"monster against armour", kMonster, 10, 0, 30, 8, 200, 100, 178, 100, 200, 95},
      {"armour above the attack heals", kMonster, 10, 0, 10, 15, 200, 100, 205, 100, 200, 95},
      {"monster hit points wrap", kGuard, 10, 0, 10, 0, 200, INT32_MIN, 200, INT32_MAX - 9, 160, 55},
      {"bodyguard hit points wrap", kMonster, 10, 0, 10, 15, INT32_MAX, 100, INT32_MIN + 4, 100, 200, 95},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    GameState& s = form.State;
    // The case before left the phase at 1; without this reset the tick would settle instead of
    // strike.
    s.BattlePhase = 0;
    s.GuardAttack = c.guardAttack;
    s.WeaponBonus = c.weaponBonus;
    s.MonsterAttack = c.monsterAttack;
    s.ArmorBonus = c.armorBonus;
    s.GuardHp = c.guardHp;
    s.MonsterHp = c.monsterHp;
    Tick(c.striker);
    EXPECT_EQ(s.BattlePhase, 1);
    EXPECT_EQ(s.GuardHp, c.guardHpAfter);
    EXPECT_EQ(s.MonsterHp, c.monsterHpAfter);
    // The tops are not reset between cases, so these checks also show that a strike sets both
    // pictures to fixed places: the striker 40 away from its rest position, the other one at rest.
    EXPECT_EQ(form.Image2.Top, c.guardTop);
    EXPECT_EQ(form.Image3.Top, c.monsterTop);
    EXPECT_EQ(form.Timer1.Interval, 501);  // nothing ends on a strike
  }
}

TEST_F(BattleTest, TicksAlternateStrikeAndSettleAndOnlyStrikesDraw) {
  form.State.GuardHp = 200;
  Tick(kGuard);
  EXPECT_EQ(form.State.BattlePhase, 1);
  const std::uint32_t after_strike = form.Random.state;
  platform.now += 1000;  // a settle that reseeded would change the generator
  // A plain tick is enough here, since the settle does not depend on the clock.
  form.BattleTick();
  EXPECT_EQ(form.State.BattlePhase, 0);
  EXPECT_EQ(form.Random.state, after_strike);
  EXPECT_EQ(form.Image2.Top, 200);
  EXPECT_EQ(form.Image3.Top, 55);
  EXPECT_EQ(form.Panel3.Width, 340);  // neither side beaten yet
  Tick(kMonster);
  EXPECT_EQ(form.State.BattlePhase, 1);
}

// The killing strike shows an empty bar with the pictures still displaced;
// the settle after it ends the battle and the exploring goes on.
TEST_F(BattleTest, WinIsSeenAtTheSettleAfterTheKillingStrike) {
  form.State.GuardHp = 120;
  form.State.MonsterHp = 10;
  form.State.GuardWins = 2;
  // A message from the last exploring step, set so that the end of the test can show that a win
  // leaves it alone.
  form.Label3.Caption = "なにもなかった。";
  Tick(kGuard);
  EXPECT_EQ(form.ProgressBar2.Position, 0);
  EXPECT_EQ(form.Image2.Top, 160);
  EXPECT_EQ(form.Panel3.Width, 340);

  form.BattleTick();
  EXPECT_EQ(form.Image2.Top, 200);
  EXPECT_EQ(form.Panel3.Width, 0);
  EXPECT_TRUE(form.Button6.Enabled);
  EXPECT_EQ(form.Timer1.Interval, 500);
  EXPECT_EQ(form.State.GuardWins, 3);
  EXPECT_EQ(form.State.GuardHp, 120);  // carried into the next battle
  EXPECT_EQ(form.State.Scene, 2);
  EXPECT_EQ(form.State.ExploreLeft, 10);
  EXPECT_EQ(form.Label8.Caption, "残り10回");
  EXPECT_EQ(form.Label3.Caption, "なにもなかった。");
  EXPECT_EQ(Shown(form.Image1), "/img/mori.jpg");
  // 120 of 200 hit points is 60 percent.
  EXPECT_EQ(form.ProgressBar1.Position, 60);
}

TEST(BattleLoss, SendsTheBodyguardHomeForThePlacesTreatmentFee) {
  struct Case {
    void (TForm1::*travel)();
    std::int32_t fee;
    std::int32_t moneyAfter;  // from 300 after the fee
    const char* message;
  };
  const Case kCases[] = {
      {&TForm1::Button4Click, 100, 200, "治療代100支払った"},
      {&TForm1::Button7Click, 500, -200, "治療代500支払った"},
      {&TForm1::Button8Click, 1000, -700, "治療代1000支払った"},
      {&TForm1::Button9Click, 5000, -4700, "治療代5000支払った"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.message);
    OpenShop shop;
    TForm1& form = shop.form;
    // SetOut overwrites Money and changes Costs, so the values under test have to be assigned
    // after it.
    shop.SetOut(c.travel, c.fee);
    form.State.Money = 300;
    form.State.Costs = 77;
    form.State.ExploreLeft = 6;
    form.State.GuardHp = 0;
    form.State.MonsterHp = form.State.MonsterMaxHp = 100;
    // Phase 1 makes the next tick the settle, which finds the bodyguard at 0 while the monster
    // still lives.
    form.State.BattlePhase = 1;
    form.Panel3.Width = 340;
    form.Button6.Enabled = false;
    form.Timer1.Interval = 501;

    form.BattleTick();

    // The fee is taken even when the purse cannot cover it: 300 - 500 leaves -200.
    EXPECT_EQ(form.State.Money, c.moneyAfter);
    // Unlike the fee for setting out, the treatment fee is not added to Costs.
    EXPECT_EQ(form.State.Costs, 77);
    EXPECT_EQ(form.Label3.Caption, c.message);
    EXPECT_EQ(form.State.Scene, 0);
    EXPECT_EQ(form.State.ExploreLeft, 0);
    EXPECT_EQ(form.State.GuardWins, 0);
    EXPECT_EQ(shop.Shown(form.Image1), "/img/mise.jpg");
    EXPECT_EQ(form.Label8.Caption, "");
    EXPECT_EQ(form.Panel3.Width, 0);
    EXPECT_EQ(form.Button6.Width, 0);
    EXPECT_TRUE(form.Button6.Enabled);
    EXPECT_EQ(form.Timer1.Interval, 500);
    EXPECT_TRUE(form.Button2.Enabled);
    EXPECT_TRUE(form.Button3.Enabled);
    EXPECT_TRUE(form.Button5.Enabled);
    EXPECT_EQ(form.ProgressBar1.Position, 0);
  }
}

TEST(HitPointBar, ShowsPercentOfTheMaximumWithinTheBar) {
  struct Case {
    std::int32_t hp, maxHp;
    int position;
  };
  // Percentages are cut off, not rounded, so 299 of 300 shows 99. The extreme values check that
  // neither a huge nor a very negative count escapes the range 0 to 100.
  const Case kCases[] = {
      {150, 200, 75}, {299, 300, 99}, {200, 200, 100}, {205, 200, 100},  // above the maximum: full
      {1, 100, 1},    {0, 400, 0},    {-5, 100, 0},    {INT32_MIN, 200, 0}, {INT32_MAX, 100, 100},
      // A maximum below 100 (a damaged save): alive shows full, beaten empty.
      {50, 99, 100},  {1, 0, 100},    {0, 99, 0},      {-3, 50, 0},
      {100, -200, 0},  // a negative maximum divides into a negative percentage: empty
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(HitPointBarPosition(c.hp, c.maxHp), c.position) << c.hp << " of " << c.maxHp;
  }
}

TEST_F(BattleTest, BarsStoreTheClampedPosition) {
  form.State.GuardMaxHp = 50;  // from a damaged save
  form.State.GuardHp = 30;
  form.State.ArmorBonus = 15;  // heals above the maximum
  // The forest monster attacks with 10 against armour of 15, so 30 hit points become 35. That is
  // below the maximum of 50, yet the bar is full because the maximum is under 100.
  Tick(kMonster);
  EXPECT_EQ(form.State.GuardHp, 35);
  EXPECT_EQ(form.ProgressBar1.Position, 100);
  form.State.MonsterMaxHp = 100;
  form.State.MonsterHp = -40;
  // The strike above left phase 1, so this settle is what refreshes the monster's bar from -40.
  form.BattleTick();
  EXPECT_EQ(form.ProgressBar2.Position, 0);
}

}  // namespace
}  // namespace magicshop::testing
