/*
 * Drives the shop through Timer1Timer, where one call is one tick, and checks what a tick does to
 * labels, buttons, covers, tax, arrivals, waiting, battle and radio. State.Scene and the timer's
 * interval decide which of these steps act, and the platform clock decides the random draws. Tests
 * that need a certain draw look for a second that gives it; tests that want no customer set the
 * reputation to 0. An arrival within a tick goes on into CustomerArrival, which reseeds from the
 * same clock.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "tests/game/shop/shop_fixture.h"

namespace magicshop::testing {
namespace {

// The ends of the 32-bit range, for profits that wrap and for the highest grade.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Tells whether a first draw lets a customer in: with reputation 40, draws of 43 and 45 do,
// leaving 3 and 5. The reputation must not be 0, as it is the divisor.
bool LetsIn(std::int32_t draw, std::int32_t reputation) {
  const std::int32_t r = draw % reputation;
  return r == 3 || r == 5;
}

// --- Status labels and tax

struct TaxCase {
  // The tax is kept as the label's text, next to the sales and costs it is worked out from.
  std::int32_t sales;
  std::int32_t costs;
  std::string tax;
};

class TaxLabelTest : public ShopTest, public ::testing::WithParamInterface<TaxCase> {};

// The tax is (3 * profit - 1) / 10, so an exact 30 percent comes out one lower: a profit of 100
// gives 299 / 10 = 29 and 10 gives 2, while 11 gives 32 / 10 = 3. A loss or no profit shows 0.
TEST_P(TaxLabelTest, ShowsThirtyPercentOfTheProfitTruncatedBelow) {
  form.State.Sales = GetParam().sales;
  form.State.Costs = GetParam().costs;
  form.Timer1Timer();
  EXPECT_EQ(form.Label27.Caption, GetParam().tax);
  EXPECT_EQ(form.Label25.Caption, std::to_string(GetParam().sales));
  EXPECT_EQ(form.Label26.Caption, std::to_string(GetParam().costs));
}

// The last case also needs a product wider than 32 bits: it shows 644245094, where a wrapped
// product would give 214748364.
INSTANTIATE_TEST_SUITE_P(
    Profits, TaxLabelTest,
    ::testing::Values(TaxCase{1000, 900, "29"}, TaxCase{0, 500, "0"}, TaxCase{10, 0, "2"}, TaxCase{11, 0, "3"},
                      TaxCase{0, 0, "0"},
                      // The profit wraps as a word: kMax - (-1) is negative, no tax.
                      TaxCase{kMax, -1, "0"},
                      // kMin - 1 wraps to kMax: (3 * kMax - 1) div 10.
                      TaxCase{kMin, 1, std::to_string((3 * static_cast<std::int64_t>(kMax) - 1) / 10)}));

// The countdown is shown before it is lowered, so the first tick shows 1 and leaves 0, and the
// tick that finds 0 takes the tax.
TEST_F(ShopTest, TaxDayTakesTheShownTaxOnceEvery3000Ticks) {
  form.State.Sales = 1000;
  form.State.Costs = 900;
  form.State.TaxCountdown = 1;
  form.Timer1Timer();
  EXPECT_EQ(form.Label28.Caption, "1");
  EXPECT_EQ(form.State.TaxCountdown, 0);
  EXPECT_EQ(form.State.Money, 30);

  form.Timer1Timer();
  EXPECT_EQ(form.Label28.Caption, "0");
  // The tax label still shows the 29 just taken, although sales and costs are already cleared; the
  // money label shows the amount after payment.
  EXPECT_EQ(form.Label27.Caption, "29");
  EXPECT_EQ(form.State.Money, 1);
  EXPECT_EQ(form.Label2.Caption, "1");
  // The countdown is set to 3000 and lowered within the same tick, which makes 3000 ticks from one
  // tax day to the next.
  EXPECT_EQ(form.State.TaxCountdown, 2999);
  EXPECT_EQ(form.State.Sales, 0);
  EXPECT_EQ(form.State.Costs, 0);
}

// The second half relies on the first tax day having cleared the costs of 500: only then is the
// profit 1000 and the tax 2999 / 10 = 299.
TEST_F(ShopTest, TaxDayOnALossTakesNothingAndMoneyMayGoNegative) {
  form.State.Costs = 500;
  form.State.TaxCountdown = 0;
  form.Timer1Timer();
  EXPECT_EQ(form.State.Money, 30);

  form.State.Money = 10;
  form.State.Sales = 1000;
  form.State.TaxCountdown = -5;  // a late tax day still comes
  form.Timer1Timer();
  EXPECT_EQ(form.State.Money, 10 - 299);
  EXPECT_EQ(form.State.TaxCountdown, 2999);
}

// Attack is 20 + 9. Defence is the armour's 15 plus 4 that come from the maximum of 450 hit
// points.
TEST_F(ShopTest, StatusShowsTheBodyguardsAttackAndDefence) {
  form.State.GuardAttack = 20;
  form.State.WeaponBonus = 9;
  form.State.GuardMaxHp = 450;
  form.State.ArmorBonus = 15;
  form.Timer1Timer();
  EXPECT_EQ(form.Label20.Caption, "29");
  EXPECT_EQ(form.Label21.Caption, "19");
}

// --- Grade and advertising button

struct GradeCase {
  // Each ten points of reputation make one letter, from A for 0 to 9 up to H for 70 to 79; from 80
  // on it stays I, and below 0 there is none. Advertising opens at 10.
  std::int32_t reputation;
  std::string letter;
  bool advertising;
};

class GradeTest : public ShopTest, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(GradeTest, LetterAndAdvertisingFollowReputation) {
  form.State.Reputation = GetParam().reputation;
  // Starts the button in the opposite state, so a tick that leaves it alone fails the test.
  form.Button5.Enabled = !GetParam().advertising;
  // Picks a second in which nobody comes in. The test for 0 has to stand first, because LetsIn
  // divides by the reputation.
  platform.now = SecondWhere([&](const Draws& d) {
    return GetParam().reputation == 0 || !LetsIn(d[0], GetParam().reputation);
  });
  form.Timer1Timer();
  EXPECT_EQ(form.Label7.Caption, GetParam().letter);
  EXPECT_EQ(form.Button5.Enabled, GetParam().advertising);
}

INSTANTIATE_TEST_SUITE_P(Reputations, GradeTest,
                         ::testing::Values(GradeCase{-1, "", false}, GradeCase{0, "A", false},
                                           GradeCase{9, "A", false}, GradeCase{10, "B", true},
                                           GradeCase{29, "C", true}, GradeCase{40, "E", true},
                                           GradeCase{79, "H", true}, GradeCase{80, "I", true},
                                           GradeCase{kMax, "I", true}));

// Away from the shop a tick does not switch the button on, even with enough reputation, but a
// reputation under 10 still switches it off.
TEST_F(ShopTest, AdvertisingButtonKeepsItsStateAwayFromTheShop) {
  form.State.Scene = 2;
  form.Button5.Enabled = false;
  form.Timer1Timer();
  EXPECT_FALSE(form.Button5.Enabled);
  form.State.Reputation = 9;
  form.Button5.Enabled = true;
  form.Timer1Timer();
  EXPECT_FALSE(form.Button5.Enabled);
}

// --- Covers, scenes and buttons

TEST_F(ShopTest, GameOverNeedsNoMoneyNoStockAndTheShop) {
  // The cover opens below 9 in money with an empty shelf, in scene 0 or 1. The later cases each
  // break one of these conditions and expect the width to stay 0.
  struct Case {
    std::int32_t money;
    bool stock;
    std::int32_t scene;
    int width;
  };
  for (const Case c : {Case{8, false, 0, 695}, Case{8, false, 1, 695}, Case{-100, false, 0, 695},
                       Case{9, false, 0, 0}, Case{8, true, 0, 0}, Case{0, false, 2, 0}, Case{0, false, 10, 0}}) {
    // A new form for each case, so a cover opened by one case cannot be mistaken for the result of
    // the next.
    FakePlatform p;
    TForm1 f(p);
    f.State.Money = c.money;
    f.State.Scene = c.scene;
    f.State.Reputation = 0;  // nobody comes in
    if (c.stock) f.ListBox1.Items = {"傷回復草"};
    f.Timer1Timer();
    EXPECT_EQ(f.Panel5.Width, c.width) << c.money << " " << c.stock << " " << c.scene;
  }
}

// The first tick only moves scene 6 on to 7; the second finds 7 and widens the cover. An interval
// of 4000 is left as it is, unlike the 3000 of a pause.
TEST_F(ShopTest, TheEndingCoversTheWindowTwoTicksAfterTheFinale) {
  form.State.Scene = 6;
  form.Timer1.Interval = 4000;
  form.Timer1Timer();
  EXPECT_EQ(form.State.Scene, 7);
  EXPECT_EQ(form.Panel4.Width, 0);
  form.Timer1Timer();
  EXPECT_EQ(form.Panel4.Width, 695);
  EXPECT_EQ(form.Timer1.Interval, 4000);
}

// The button is hidden by a width of 0, not by a visibility setting.
TEST_F(ShopTest, RuinsButtonAppearsAtQuestStageSix) {
  form.State.QuestStage = 5;
  form.Timer1Timer();
  EXPECT_EQ(form.Button9.Width, 0);
  form.State.QuestStage = 6;
  form.Timer1Timer();
  EXPECT_EQ(form.Button9.Width, 75);
}

TEST_F(ShopTest, ExpeditionButtonsAreUsableOnlyInTheIdleShop) {
  for (const std::int32_t scene : {0, 1, 2, 5, 10}) {
    form.State.Scene = scene;
    // Set again on each turn so that nobody comes in during scene 0 and changes the scene under
    // test.
    form.State.Reputation = 0;
    form.Timer1Timer();
    for (const TButton* b : {&form.Button4, &form.Button7, &form.Button8, &form.Button9}) {
      EXPECT_EQ(b->Enabled, scene == 0) << b->Name << " in scene " << scene;
    }
  }
}

// An interval of 3000 marks a pause. The tick that finds it in scene 1 puts the beat back to 500,
// shows the empty shop, clears the line and returns to scene 0.
TEST_F(ShopTest, ThePauseAtTheCounterEndsWithTheEmptyShop) {
  form.State.Scene = 1;
  // With 0 nobody comes in, so the scene checked below is the one the end of the pause left.
  form.State.Reputation = 0;
  form.Timer1.Interval = 3000;
  form.Label3.Caption = "有難う。";
  form.Timer1Timer();
  EXPECT_EQ(form.Timer1.Interval, 500);
  ASSERT_TRUE(form.Image1.Picture);
  EXPECT_EQ(form.Image1.Picture->Source, "/game/img/mise.jpg");
  EXPECT_EQ(form.Label3.Caption, "");
  EXPECT_EQ(form.State.Scene, 0);
}

// In scene 3 neither the label nor the picture belongs to the pause, so just the interval changes.
TEST_F(ShopTest, ThePauseAwayFromTheShopOnlyRestoresTheBeat) {
  form.State.Scene = 3;
  form.Timer1.Interval = 3000;
  form.Label3.Caption = "x";
  form.Timer1Timer();
  EXPECT_EQ(form.Timer1.Interval, 500);
  EXPECT_EQ(form.Label3.Caption, "x");
  EXPECT_EQ(form.State.Scene, 3);
  EXPECT_TRUE(platform.pictures_loaded.empty());
}

// Fixes the order of steps: the interval is restored before the picture is loaded, and the label,
// the scene and the radio come after it. The exception therefore leaves those three as they were.
TEST_F(ShopTest, AMissingShopPictureEndsTheTickAfterTheBeatIsRestored) {
  platform.missing_files.insert("/game/img/mise.jpg");
  form.State.Scene = 1;
  form.Timer1.Interval = 3000;
  form.Label3.Caption = "有難う。";
  form.State.RadioTick = 5;
  EXPECT_THROW(form.Timer1Timer(), PlatformError);
  EXPECT_EQ(form.Timer1.Interval, 500);
  EXPECT_EQ(form.State.Scene, 1);
  EXPECT_EQ(form.Label3.Caption, "有難う。");
  EXPECT_EQ(form.State.RadioTick, 5);
}

// --- Arrival

TEST_F(ShopTest, AnArrivalShowsTheCustomerRingsTheBellAndCountsTheFirstTick) {
  const char* pictures[] = {"/game/img/kyaku.jpg", "/game/img/kyaku1.jpg", "/game/img/kyaku2.jpg",
                            "/game/img/kyaku3.jpg"};
  // Walks through the four remainders of d[1] % 4, each of which has its own picture.
  for (std::int32_t p = 0; p < 4; ++p) {
    FakePlatform host;
    TForm1 f(host);
    // Takes the new form off the title screen, where no customer is admitted.
    f.Button12Click();
    f.ListBox1.Items = {"傷回復草"};
    host.now = SecondWhere([&](const Draws& d) {
      // Remainders 4 to 44 of the third draw are ordinary customers; the others would load a
      // second picture.
      return LetsIn(d[0], 40) && d[1] % 4 == p && d[2] % 50 >= 4 && d[2] % 50 <= 44;
    });
    const Draws d = DrawsAfterReseed(host.now);
    f.Timer1Timer();
    ASSERT_FALSE(host.pictures_loaded.empty());
    EXPECT_EQ(host.pictures_loaded.front(), pictures[p]);
    EXPECT_EQ(host.pictures_loaded.size(), 1u);
    EXPECT_EQ(f.State.Scene, 1);
    // The tick that brings the customer in already counts as the first tick of waiting.
    EXPECT_EQ(f.State.WaitTicks, 1);
    EXPECT_EQ(host.sounds_played, std::vector<std::string>{"/game/midi/bell.mid"});
    // The arrival reseeds in the same second: the wanted line is the first draw again.
    EXPECT_EQ(f.State.BidPrice, 9 / 2 + d[1] % 9);
  }
}

TEST_F(ShopTest, NobodyComesInOtherwise) {
  Shelf({"傷回復草"});
  platform.now = SecondWhere([](const Draws& d) { return !LetsIn(d[0], 40); });
  form.Timer1Timer();
  EXPECT_EQ(form.State.Scene, 0);
  EXPECT_TRUE(platform.sounds_played.empty());

  // With somebody at the counter or on the title screen, a letting-in draw admits nobody.
  platform.now = SecondWhere([](const Draws& d) { return LetsIn(d[0], 40); });
  for (const std::int32_t scene : {1, 10}) {
    form.State.Scene = scene;
    form.Timer1Timer();
    EXPECT_EQ(form.State.Scene, scene);
    EXPECT_TRUE(platform.sounds_played.empty());
  }
}

// With a reputation of 5 the remainder runs from 0 to 4, so 5 can never come up and 3 is the one
// that admits.
TEST_F(ShopTest, SmallReputationsLetInOnlyOnThree) {
  Shelf({"傷回復草"});
  form.State.Reputation = 5;
  platform.now = SecondWhere([](const Draws& d) { return d[0] % 5 == 3; });
  form.Timer1Timer();
  EXPECT_EQ(form.State.Scene, 1);
}

// The remainder takes its sign from the draw, not from the divisor: 45 % -40 is 5, just as 45 % 40
// is.
TEST_F(ShopTest, ANegativeReputationActsAsItsAbsoluteValue) {
  Shelf({"傷回復草"});
  form.State.Reputation = -40;
  platform.now = SecondWhere([](const Draws& d) { return d[0] % 40 == 5; });
  form.Timer1Timer();
  EXPECT_EQ(form.State.Scene, 1);
}

// The reputation is the divisor of the entry draw, so 0 has to be handled apart, and the rest of
// the tick has to run all the same.
TEST_F(ShopTest, AZeroReputationLetsNobodyInButTheTickGoesOn) {
  Shelf({"傷回復草"});
  form.State.Reputation = 0;
  form.Button5.Enabled = true;
  for (std::int64_t second = kSearchFrom; second < kSearchFrom + 200; ++second) {
    platform.now = second;
    form.State.Reputation = 0;  // the radio's news may have moved it
    form.Timer1Timer();
    ASSERT_EQ(form.State.Scene, 0);
  }
  EXPECT_TRUE(platform.sounds_played.empty());
  // The radio counts 1 to 11 and starts again at 1. After 200 ticks that is 199 % 11 + 1 = 2.
  EXPECT_EQ(form.State.RadioTick, (200 - 1) % 11 + 1);  // the radio still ran
  form.State.Reputation = 0;
  form.Button5.Enabled = true;
  form.Timer1Timer();
  EXPECT_FALSE(form.Button5.Enabled);

  // A customer already at the counter keeps waiting.
  form.State.Scene = 1;
  form.Timer1Timer();
  EXPECT_EQ(form.State.WaitTicks, 1);
}

// The remainder of the third draw by 50 that calls this customer, the picture shown for it and the
// flag it raises.
struct SpecialCase {
  std::int32_t draw;
  const char* picture;
  std::int32_t GameState::*flag;
};

class SpecialCustomerTest : public ShopTest, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialCustomerTest, ShowsItsPictureAndRaisesItsFlag) {
  Shelf({"傷回復草"});
  platform.now = SecondWhere([&](const Draws& d) { return LetsIn(d[0], 40) && d[2] % 50 == GetParam().draw; });
  const Draws d = DrawsAfterReseed(platform.now);
  form.Timer1Timer();
  // The ordinary customer's picture is loaded first and the special one after it, so the special
  // one stays on view.
  ASSERT_EQ(platform.pictures_loaded.size(), 2u);
  EXPECT_EQ(platform.pictures_loaded[0], std::string("/game/img/kyaku") + (d[1] % 4 == 0 ? "" : std::to_string(d[1] % 4)) + ".jpg");
  EXPECT_EQ(platform.pictures_loaded[1], GetParam().picture);
  // The flag is either still raised or was used up by the request (hidden
  // price and joke lower theirs once said).
  const bool usedUp = GetParam().flag == &GameState::PassFlag || GetParam().flag == &GameState::JokeFlag;
  EXPECT_EQ(form.State.*GetParam().flag, usedUp ? 0 : 1);
}

// Remainders 0 to 3 are one kind each, and 45 and 49 are the two ends of the bulk buyers. A joke
// customer brought in by a tick always tells the joke: the arrival sees the same third draw, and a
// remainder of 3 by 50, as with 53, is also 3 by 10.
INSTANTIATE_TEST_SUITE_P(
    Draws, SpecialCustomerTest,
    ::testing::Values(SpecialCase{0, "/game/img/gaku.jpg", &GameState::StudentFlag},
                      SpecialCase{1, "/game/img/oomori.jpg", &GameState::BigEaterFlag},
                      SpecialCase{2, "/game/img/pass.jpg", &GameState::PassFlag},
                      SpecialCase{3, "/game/img/zunbara.jpg", &GameState::JokeFlag},
                      SpecialCase{45, "/game/img/sara.jpg", &GameState::BulkFlag},
                      SpecialCase{49, "/game/img/sara.jpg", &GameState::BulkFlag}));

TEST_F(ShopTest, TheQuestCustomerTakesTheLastMatchingLineAndOverridesSomeFlags) {
  Shelf({"白キノコ", "傷回復草", "白キノコ", "銅剣"});
  // A remainder of 0 would be a student; the quest customer lowers that flag again.
  platform.now = SecondWhere([](const Draws& d) { return LetsIn(d[0], 40) && d[2] % 50 == 0; });
  form.Timer1Timer();
  EXPECT_EQ(form.State.QuestCustomer, 1);
  EXPECT_EQ(form.State.QuestShelfIndex, 2);
  EXPECT_EQ(form.State.StudentFlag, 0);
  EXPECT_EQ(form.Image1.Picture->Source, "/game/img/yusya.jpg");
  // One quest picture per matching line.
  EXPECT_EQ(std::count(platform.pictures_loaded.begin(), platform.pictures_loaded.end(), "/game/img/yusya.jpg"), 2);
  EXPECT_EQ(form.Label3.Caption, "白キノコを譲ってほしいのだが・・礼はするよ。");
  EXPECT_EQ(form.State.BidPrice, 0);
}

// At stage 1 the quest asks for another item than at the start. The bulk flag survives, yet the
// line spoken is the quest's.
TEST_F(ShopTest, ABulkBuyerStaysBulkBesideTheQuest) {
  Shelf({"銅剣", "ユニコーンの角"});
  form.State.QuestStage = 1;
  platform.now = SecondWhere([](const Draws& d) { return LetsIn(d[0], 40) && d[2] % 50 == 45; });
  form.Timer1Timer();
  EXPECT_EQ(form.State.QuestCustomer, 1);
  EXPECT_EQ(form.State.QuestShelfIndex, 1);
  EXPECT_EQ(form.State.BulkFlag, 1);
  EXPECT_EQ(form.Label3.Caption, "強い悪魔を倒す為にユニコーンの角が必要なんだ！");
}

TEST_F(ShopTest, NoQuestCustomerOnceTheChainHasEnded) {
  Shelf({"白キノコ", "竜神の剣"});
  for (const std::int32_t stage : {6, 7}) {
    // The customer of the stage before still stands at the counter, and somebody new comes in only
    // in scene 0.
    form.State.Scene = 0;
    form.State.QuestStage = stage;
    platform.now = SecondWhere([](const Draws& d) { return LetsIn(d[0], 40); });
    form.Timer1Timer();
    EXPECT_EQ(form.State.Scene, 1);
    EXPECT_EQ(form.State.QuestCustomer, 0);
  }
}

// The picture is loaded before the scene changes, so a failed load leaves no customer half
// arrived.
TEST_F(ShopTest, AMissingCustomerPictureKeepsTheShopEmpty) {
  Shelf({"傷回復草"});
  const Draws d = ClockWhere([](const Draws& d) { return LetsIn(d[0], 40) && d[1] % 4 == 2; });
  (void)d;
  platform.missing_files.insert("/game/img/kyaku2.jpg");
  EXPECT_THROW(form.Timer1Timer(), PlatformError);
  EXPECT_EQ(form.State.Scene, 0);
  EXPECT_EQ(form.State.WaitTicks, 0);
}

// The scene is already 1 when the bell is played, while the request and the first tick of waiting
// come after it. A failing bell thus leaves a customer who has said nothing, with the file name
// already set on the player.
TEST_F(ShopTest, AFailedBellLeavesTheCustomerAtTheCounterWithoutARequest) {
  Shelf({"傷回復草"});
  ClockWhere([](const Draws& d) { return LetsIn(d[0], 40); });
  platform.missing_files.insert("/game/midi/bell.mid");
  form.Label3.Caption = "";
  EXPECT_THROW(form.Timer1Timer(), PlatformError);
  EXPECT_EQ(form.State.Scene, 1);
  EXPECT_EQ(form.State.WaitTicks, 0);
  EXPECT_EQ(form.Label3.Caption, "");
  EXPECT_EQ(form.MediaPlayer1.FileName, "/game/midi/bell.mid");
}

// --- Waiting, battle, radio

TEST_F(ShopTest, ACustomerWhoWaited149TicksWalksOutOnTheNext) {
  Shelf({"傷回復草"});
  form.State.Scene = 1;
  // One short of the last tick a customer stands: this tick makes it 149 and the next one ends the
  // visit.
  form.State.WaitTicks = 148;
  form.Timer1Timer();
  EXPECT_EQ(form.State.WaitTicks, 149);
  EXPECT_EQ(form.State.Scene, 1);
  form.Timer1Timer();
  EXPECT_EQ(form.State.WaitTicks, 0);
  EXPECT_EQ(form.State.Scene, 0);
  EXPECT_EQ(form.Timer1.Interval, 3000);
  // Walking out adds 10 to the fixture's 40.
  EXPECT_EQ(form.State.Reputation, 50);
}

TEST_F(ShopTest, TheFifthWinIsALevelAtTheNextBattleTick) {
  form.State.Scene = 2;
  form.State.GuardWins = 5;
  form.State.GuardMaxHp = 300;
  form.Timer1Timer();  // not a battle tick
  EXPECT_EQ(form.State.GuardWins, 5);
  // The first tick ran without this set-up and left the five wins alone. Now the level is taken:
  // maximum hit points rise by 100, the wins start again from 0, and the level shown is 400 / 100.
  form.Timer1.Interval = 501;
  form.State.GuardHp = 300;
  form.State.MonsterHp = 50;
  form.State.MonsterMaxHp = 50;
  form.Timer1Timer();
  EXPECT_EQ(form.State.GuardMaxHp, 400);
  EXPECT_EQ(form.State.GuardWins, 0);
  EXPECT_EQ(form.Label9.Caption, "LEVEL 4");
}

TEST_F(ShopTest, TheRadioSpeaksEveryEleventhTickInTheShop) {
  form.State.Reputation = 0;
  std::vector<int> spoken;
  for (int tick = 1; tick <= 34; ++tick) {
    form.Timer1Timer();
    // The counter is back at 1 on the tick that speaks, so these ticks lie 11 apart.
    if (form.State.RadioTick == 1) spoken.push_back(tick);
  }
  EXPECT_EQ(spoken, (std::vector<int>{1, 12, 23, 34}));
}

// In scene 2 the counter stands still while the label is emptied. Back in the shop the first tick
// counts on from 0 to 1.
TEST_F(ShopTest, AwayFromTheShopTheRadioWaitsAndItsLineIsEmptied) {
  form.State.Scene = 2;
  form.Label14.Caption = "news";
  for (int tick = 0; tick < 3; ++tick) form.Timer1Timer();
  EXPECT_EQ(form.State.RadioTick, 0);
  EXPECT_EQ(form.Label14.Caption, "");
  form.State.Scene = 0;
  form.State.Reputation = 0;
  form.Timer1Timer();
  EXPECT_EQ(form.State.RadioTick, 1);
}

// A new form starts in scene 10, the title screen. Its tax countdown still runs, from 3000 to 2900
// in 100 ticks.
TEST(Heartbeat, TheTitleScreenCountsTaxButAdmitsNobody) {
  FakePlatform platform;
  TForm1 form(platform);
  form.ListBox1.Items = {"傷回復草"};
  form.Label14.Caption = "x";
  for (int tick = 0; tick < 100; ++tick) {
    // Two ticks share a second, as at the usual beat of 500, so 50 different seconds are tried.
    platform.now = kSearchFrom + tick / 2;
    form.Timer1Timer();
  }
  EXPECT_EQ(form.State.TaxCountdown, 2900);
  EXPECT_EQ(form.State.Scene, 10);
  EXPECT_EQ(form.State.RadioTick, 0);
  EXPECT_EQ(form.Label14.Caption, "");
  EXPECT_FALSE(form.Button4.Enabled);
  EXPECT_TRUE(platform.sounds_played.empty());
}

}  // namespace
}  // namespace magicshop::testing
