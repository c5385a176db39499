#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/shop/shop_fixture.h"

namespace magicshop::testing {
namespace {

using Lines = std::vector<std::string>;

bool Haggles(const Draws& d) { return d[0] % 6 == 1; }
bool Pleads(const Draws& d) { return d[0] % 6 == 1 || d[0] % 6 == 3; }

// --- Selling

TEST_F(ShopTest, AnOrdinarySaleTakesTheBidAndTheLine) {
  Shelf({"傷回復草", "銅剣", "刀"});
  CustomerWants(1, 120);
  form.State.Reputation = 10;
  form.State.WaitTicks = 40;
  form.State.BigEaterFlag = form.State.JokeFlag = 1;
  form.State.PassFlag = 1;  // left over: a sale does not clear it
  form.Button3.Enabled = false;
  ClockWhere([](const Draws& d) { return !Haggles(d); });
  form.Button2Click();
  EXPECT_EQ(form.Label3.Caption, "有難う。");
  EXPECT_EQ(form.State.Money, 150);
  EXPECT_EQ(form.State.Sales, 120);
  EXPECT_EQ(form.ListBox1.Items, (Lines{"傷回復草", "刀"}));
  EXPECT_EQ(form.State.Scene, 0);
  EXPECT_EQ(form.Timer1.Interval, 3000);
  EXPECT_EQ(form.State.WaitTicks, 0);
  EXPECT_EQ(form.State.Reputation, 8);
  EXPECT_EQ(form.State.BigEaterFlag, 0);
  EXPECT_EQ(form.State.JokeFlag, 0);
  EXPECT_EQ(form.State.PassFlag, 1);
  EXPECT_TRUE(form.Button3.Enabled);
}

TEST_F(ShopTest, ASaleImprovesTheReputationOnlyAboveTheAGrade) {
  for (const auto& [before, after] : {std::pair{9, 9}, std::pair{10, 8}, std::pair{11, 9}, std::pair{-3, -3}}) {
    Shelf({"銅剣"});
    CustomerWants(0, 60);
    form.State.Reputation = before;
    ClockWhere([](const Draws& d) { return !Haggles(d); });
    form.Button2Click();
    EXPECT_EQ(form.State.Reputation, after) << before;
  }
}

TEST_F(ShopTest, AHagglerAsksSeventyPercentAgainAndAgainWithinASecond) {
  Shelf({"銅剣"});
  CustomerWants(0, 100);
  form.State.WaitTicks = 7;
  ClockWhere(Haggles);
  form.Button2Click();
  EXPECT_EQ(form.State.BidPrice, 69);
  EXPECT_EQ(form.Label3.Caption, "やっぱり69にマケてくれる？");
  EXPECT_EQ(form.State.Scene, 1);
  EXPECT_EQ(form.Timer1.Interval, 500);
  EXPECT_EQ(form.State.WaitTicks, 7);
  EXPECT_EQ(form.ListBox1.Items.size(), 1u);
  form.Button2Click();  // the same second: the same draw
  EXPECT_EQ(form.State.BidPrice, 48);
  EXPECT_EQ(form.State.Money, 30);
}

TEST_F(ShopTest, StudentsBigEatersBulkBuyersAndTheQuestNeverHaggle) {
  for (auto flag : {&GameState::StudentFlag, &GameState::BigEaterFlag, &GameState::BulkFlag}) {
    FakePlatform host;
    TForm1 f(host);
    f.ListBox1.Items = {"銅剣", "銅剣"};
    f.State.Scene = 1;
    f.State.BidPrice = 100;
    f.State.WantedCount = 2;
    f.State.*flag = 1;
    f.CustomerHasAsked = true;
    f.Button3.Enabled = false;
    host.now = SecondWhere(Haggles);
    f.Button2Click();
    EXPECT_EQ(f.Label3.Caption, "有難う。");
    EXPECT_EQ(f.State.Money, 130);
    EXPECT_EQ(f.State.*flag, 0);
    EXPECT_TRUE(f.Button3.Enabled);
  }
}

TEST_F(ShopTest, ABulkBuyerWaitsForEnoughPiecesThenTakesTheFirstOnes) {
  Shelf({"刀", "銅剣", "傷回復草", "銅剣"});
  CustomerWants(3, 400);
  form.State.BulkFlag = 1;
  form.State.WantedCount = 3;
  form.Button3.Enabled = false;
  ClockWhere(Haggles);
  form.Button2Click();
  EXPECT_EQ(form.Label3.Caption, "数が足りないですよ。");
  EXPECT_EQ(form.State.Money, 30);
  EXPECT_EQ(form.State.Scene, 1);
  EXPECT_EQ(form.ListBox1.Items.size(), 4u);
  EXPECT_FALSE(form.Button3.Enabled);  // the handler stopped at once

  form.ListBox1.Items.push_back("銅剣");
  form.ListBox1.Items.push_back("銅剣");
  form.ListBox1.Items.push_back("銅剣");
  form.Button2Click();
  EXPECT_EQ(form.Label3.Caption, "有難う。");
  EXPECT_EQ(form.State.Money, 430);
  EXPECT_EQ(form.State.Sales, 400);
  EXPECT_EQ(form.ListBox1.Items, (Lines{"刀", "傷回復草", "銅剣", "銅剣"}));
  EXPECT_EQ(form.State.BulkFlag, 0);
  EXPECT_EQ(form.State.Scene, 0);
  EXPECT_TRUE(form.Button3.Enabled);
}

struct QuestSaleCase {
  std::int32_t stage;
  const char* item;
  const char* thanks;
  std::int32_t attack;
  std::int32_t reputation;
  std::int32_t maxHp;
  int ruinsButton;
};

class QuestSaleTest : public ShopTest, public ::testing::WithParamInterface<QuestSaleCase> {};

TEST_P(QuestSaleTest, HandsOverTheItemForTheStagesReward) {
  const QuestSaleCase& c = GetParam();
  Shelf({c.item, "銅剣", c.item});
  CustomerWants(1, 0);
  form.State.QuestStage = c.stage;
  form.State.QuestCustomer = 1;
  form.State.QuestShelfIndex = 2;
  form.State.Reputation = 5;
  form.State.WaitTicks = 33;
  form.State.BulkFlag = 1;
  ClockWhere(Haggles);
  form.Button2Click();
  EXPECT_EQ(form.Label3.Caption, c.thanks);
  EXPECT_EQ(form.ListBox1.Items, (Lines{c.item, "銅剣"}));
  EXPECT_EQ(form.State.QuestStage, c.stage + 1);
  EXPECT_EQ(form.State.QuestCustomer, 0);
  EXPECT_EQ(form.State.GuardAttack, c.attack);
  EXPECT_EQ(form.State.Reputation, c.reputation);
  EXPECT_EQ(form.State.GuardMaxHp, c.maxHp);
  EXPECT_EQ(form.Button9.Width, c.ruinsButton);
  EXPECT_EQ(form.State.Money, 30);
  EXPECT_EQ(form.State.Sales, 0);
  EXPECT_EQ(form.State.Scene, 0);
  EXPECT_EQ(form.Timer1.Interval, 3000);
  // Carried into the next visit.
  EXPECT_EQ(form.State.WaitTicks, 33);
  EXPECT_EQ(form.State.BulkFlag, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, QuestSaleTest,
    ::testing::Values(QuestSaleCase{0, "白キノコ", "用心棒に剣術を教えとくよ。", 20, 5, 200, 0},
                      QuestSaleCase{1, "ユニコーンの角", "有難う！この店の宣伝しとくよ。", 10, 8, 200, 0},
                      QuestSaleCase{2, "守りの札", "有難う！気前が良いね！", 10, 5, 200, 0},
                      QuestSaleCase{3, "武者鎧", "後で用心棒を強くしとくよ。", 40, 5, 200, 0},
                      QuestSaleCase{4, "小人の笛", "用心棒に奥義を伝授しとくよ。", 60, 5, 400, 0},
                      QuestSaleCase{5, "竜神の剣", "はい、遺跡の場所。", 10, 5, 200, 75}));

TEST_F(ShopTest, OutsideAVisitSellingOnlyReenablesRefusing) {
  Shelf({"銅剣"});
  CustomerWants(0, 100);
  form.State.Scene = 0;
  form.Button3.Enabled = false;
  form.Button2Click();
  EXPECT_EQ(form.State.Money, 30);
  EXPECT_EQ(form.ListBox1.Items.size(), 1u);
  EXPECT_TRUE(form.Button3.Enabled);
}

// --- Goods that are not there

TEST_F(ShopTest, TheOutOfStockVisitCannotBeAnswered) {
  // The previous customer's bid and line are still in the record.
  CustomerWants(0, 500);
  form.CustomerArrival();  // empty shelf
  ASSERT_EQ(form.Label3.Caption, "なんだ、品切れか・・・");
  for (int bought = 0; bought < 2; ++bought) {
    ClockWhere([](const Draws& d) { return !Haggles(d) && !Pleads(d); });
    form.Button2Click();
    form.Button3Click();
    EXPECT_EQ(form.State.Money, 30 - 9 * bought);
    EXPECT_EQ(form.State.Reputation, 40);
    EXPECT_EQ(form.Label3.Caption, "なんだ、品切れか・・・");
    EXPECT_EQ(form.State.Scene, 1);
    // A piece bought during the pause is not what this customer came for.
    form.RadioButton1.Checked = true;
    form.RadioButton1Click();
    form.ListBox2.ItemIndex = 0;
    form.Button1Click();
  }
  EXPECT_EQ(form.ListBox1.Items, (Lines{"傷回復草", "傷回復草"}));
  form.Timer1Timer();  // the pause ends as usual
  EXPECT_EQ(form.State.Scene, 0);
}

TEST_F(ShopTest, ASaleNeverPaysForOrDeletesALineThatIsNotThere) {
  struct Case {
    const char* what;
    std::int32_t wanted;
    std::int32_t questIndex;
    std::int32_t quest;
    std::int32_t bulk;
    std::int32_t count;
  };
  for (const Case c : {Case{"past the end", 2, 0, 0, 0, 0}, Case{"negative", -1, 0, 0, 0, 0},
                       Case{"bulk past the end", 5, 0, 0, 1, 2}, Case{"bulk of no pieces", 0, 0, 0, 1, 0},
                       Case{"quest past the end", 0, 2, 1, 0, 0}, Case{"quest negative", 0, -7, 1, 0, 0}}) {
    FakePlatform host;
    TForm1 f(host);
    f.ListBox1.Items = {"銅剣", "白キノコ"};
    f.State.Scene = 1;
    f.State.BidPrice = 100;
    f.State.WantedIndex = c.wanted;
    f.State.QuestShelfIndex = c.questIndex;
    f.State.QuestCustomer = c.quest;
    f.State.BulkFlag = c.bulk;
    f.State.WantedCount = c.count;
    f.Label3.Caption = "";
    for (std::int64_t second = kSearchFrom; second < kSearchFrom + 12; ++second) {
      host.now = second;  // every haggling draw
      f.Button2Click();
    }
    EXPECT_EQ(f.State.Money, 30) << c.what;
    EXPECT_EQ(f.State.BidPrice, 100) << c.what;
    EXPECT_EQ(f.ListBox1.Items, (Lines{"銅剣", "白キノコ"})) << c.what;
    EXPECT_EQ(f.State.QuestStage, 0) << c.what;
    EXPECT_EQ(f.State.Scene, 1) << c.what;  // the customer can still be refused or walk out
    EXPECT_EQ(f.Label3.Caption, "") << c.what;
  }
}

// A failed bell stops the arrival before the customer asks for anything, while
// BidPrice and WantedIndex still hold the last request (0 and 0 after a start).
// "売る" must not hand that line over; "売らない" still sends the customer away.
TEST_F(ShopTest, ACustomerWhoAskedForNothingAfterAFailedBellBuysNothing) {
  struct Case {
    const char* what;
    bool earlierSale;  // a customer bought a line before this one came in
  };
  for (const Case c : {Case{"after a start", false}, Case{"after a sale", true}}) {
    FakePlatform host;
    TForm1 f(host);
    f.Button12Click();
    f.ListBox1.Items = {"銅剣", "刀", "傷回復草"};
    if (c.earlierSale) {
      host.now = SecondWhere([](const Draws& d) { return !Haggles(d); });
      f.State.Scene = 1;
      f.CustomerArrival();
      f.Button2Click();
      ASSERT_EQ(f.ListBox1.Items.size(), 2u) << c.what;
      f.Timer1Timer();  // the pause ends
      ASSERT_EQ(f.State.Scene, 0) << c.what;
    }
    const Lines shelf = f.ListBox1.Items;
    const std::int32_t money = f.State.Money;
    const std::int32_t sales = f.State.Sales;
    host.missing_files.insert("/game/midi/bell.mid");
    f.State.Scene = 1;
    f.Label3.Caption = "";
    EXPECT_THROW(f.CustomerArrival(), PlatformError);
    for (std::int64_t second = kSearchFrom; second < kSearchFrom + 12; ++second) {
      host.now = second;  // every haggling draw
      f.Button2Click();
    }
    EXPECT_EQ(f.ListBox1.Items, shelf) << c.what;
    EXPECT_EQ(f.State.Money, money) << c.what;
    EXPECT_EQ(f.State.Sales, sales) << c.what;
    EXPECT_EQ(f.State.Scene, 1) << c.what;
    EXPECT_EQ(f.Label3.Caption, "") << c.what;

    host.now = SecondWhere([](const Draws& d) { return !Pleads(d); });
    f.Button3Click();
    EXPECT_EQ(f.State.Scene, 0) << c.what;
  }
}

TEST_F(ShopTest, MoneyAndSalesWrapAsWords) {
  Shelf({"銅剣"});
  CustomerWants(0, 10);
  form.State.Money = std::numeric_limits<std::int32_t>::max();
  form.State.Sales = std::numeric_limits<std::int32_t>::max() - 4;
  ClockWhere([](const Draws& d) { return !Haggles(d); });
  form.Button2Click();
  EXPECT_EQ(form.State.Money, std::numeric_limits<std::int32_t>::min() + 9);
  EXPECT_EQ(form.State.Sales, std::numeric_limits<std::int32_t>::min() + 5);
}

// --- Refusing

TEST_F(ShopTest, ARefusedCustomerPleadsOrRaisesTheBid) {
  Shelf({"銅剣"});
  CustomerWants(0, 100);
  ClockWhere([](const Draws& d) { return d[0] % 6 == 3; });
  form.Button3Click();
  EXPECT_EQ(form.Label3.Caption, "そこをなんとか・・・お願いします。");
  EXPECT_EQ(form.State.BidPrice, 100);
  ClockWhere([](const Draws& d) { return d[0] % 6 == 1; });
  form.Button3Click();
  EXPECT_EQ(form.Label3.Caption, "じゃ、130では？");
  form.State.BidPrice = 69;
  form.Button3Click();
  EXPECT_EQ(form.State.BidPrice, 89);
  EXPECT_EQ(form.State.Scene, 1);
  EXPECT_EQ(form.State.Reputation, 40);
}

TEST_F(ShopTest, ARefusedCustomerLeavesWithOneOfFiveLines) {
  const char* lines[] = {"予算がないから又今度にするわ。", "ケチ！", "違う店に行くよ・・・", "そうですか・・・・",
                         "お金足りないや・・・"};
  for (std::int32_t b = 0; b < 5; ++b) {
    Shelf({"銅剣"});
    CustomerWants(0, 100);
    form.State.Reputation = 40;
    form.State.WaitTicks = 12;
    form.State.BulkFlag = form.State.BigEaterFlag = form.State.JokeFlag = 1;
    form.State.StudentFlag = 1;
    ClockWhere([&](const Draws& d) { return !Pleads(d) && d[1] % 5 == b; });
    form.Button3Click();
    EXPECT_EQ(form.Label3.Caption, lines[b]);
    EXPECT_EQ(form.State.Scene, 0);
    EXPECT_EQ(form.Timer1.Interval, 3000);
    EXPECT_EQ(form.State.Reputation, 42);
    EXPECT_EQ(form.State.WaitTicks, 0);
    EXPECT_EQ(form.State.BulkFlag + form.State.BigEaterFlag + form.State.JokeFlag, 0);
    EXPECT_EQ(form.State.StudentFlag, 1);  // left over, as the rule has it
    EXPECT_EQ(form.ListBox1.Items.size(), 1u);
  }
}

struct QuestRefusalCase {
  std::int32_t stage;
  const char* regret;
  std::int32_t reputation;
  std::int32_t money;
  std::int32_t after;
};

class QuestRefusalTest : public ShopTest, public ::testing::WithParamInterface<QuestRefusalCase> {};

TEST_P(QuestRefusalTest, TheQuestCustomerAlwaysLeavesAndTheChainMovesOn) {
  const QuestRefusalCase& c = GetParam();
  for (const bool plea : {false, true}) {
    Shelf({"銅剣", "白キノコ"});
    CustomerWants(0, 0);
    form.State.QuestStage = c.stage;
    form.State.QuestCustomer = 1;
    form.State.Reputation = 40;
    form.State.Money = form.State.Sales = 0;
    form.State.WaitTicks = 9;
    ClockWhere([&](const Draws& d) { return Pleads(d) == plea; });
    form.Button3Click();
    EXPECT_EQ(form.Label3.Caption, c.regret);
    EXPECT_EQ(form.State.Reputation, c.reputation + (plea ? 0 : 2));
    EXPECT_EQ(form.State.Money, c.money);
    EXPECT_EQ(form.State.Sales, c.money);
    EXPECT_EQ(form.State.QuestStage, c.after);
    EXPECT_EQ(form.State.QuestCustomer, 0);
    EXPECT_EQ(form.State.Scene, 0);
    EXPECT_EQ(form.Timer1.Interval, 3000);
    EXPECT_EQ(form.ListBox1.Items.size(), 2u);
    // A plea first leaves WaitTicks to the next visit.
    EXPECT_EQ(form.State.WaitTicks, plea ? 9 : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, QuestRefusalTest,
                         ::testing::Values(QuestRefusalCase{0, "残念。又来るよ。", 48, 0, 1},
                                           QuestRefusalCase{1, "みんな怖がって外出しなくなるよ。", 90, 0, 2},
                                           QuestRefusalCase{2, "ごめん。勝手言ったお詫びに、500あげる。", 40, 500, 3},
                                           QuestRefusalCase{3, "もしかして、奴が復活したのか・・", 90, 0, 4},
                                           QuestRefusalCase{4, "もう、姫は助からないな・・", 90, 0, 5},
                                           QuestRefusalCase{5, "もう、エンディングは見れません。", 40, 0, 7}));

TEST_F(ShopTest, RefusingOutsideAVisitDoesNothing) {
  Shelf({"銅剣"});
  CustomerWants(0, 100);
  form.State.Scene = 0;
  form.Button3Click();
  EXPECT_EQ(form.Label3.Caption, "");
  EXPECT_EQ(form.State.Reputation, 40);
}

// --- Walking out

TEST_F(ShopTest, AWalkOutCostsTenAndClearsEveryFlag) {
  const char* lines[] = {"もうええわ！。", "どんだけ待たすねん。", "無視ですか・・・・", "こんな店、二度と行かない！",
                         "あんた、商売向いてないな。"};
  for (std::int32_t a = 0; a < 5; ++a) {
    form.State.Scene = 1;
    form.State.WaitTicks = 150;
    form.State.Reputation = 40;
    for (auto flag : {&GameState::StudentFlag, &GameState::BigEaterFlag, &GameState::PassFlag, &GameState::BulkFlag,
                      &GameState::JokeFlag, &GameState::QuestCustomer}) {
      form.State.*flag = 1;
    }
    form.State.QuestStage = 3;
    form.Button3.Enabled = false;
    ClockWhere([&](const Draws& d) { return d[0] % 5 == a; });
    form.CustomerWalksOut();
    EXPECT_EQ(form.Label3.Caption, lines[a]);
    EXPECT_EQ(form.State.Scene, 0);
    EXPECT_EQ(form.Timer1.Interval, 3000);
    EXPECT_EQ(form.State.WaitTicks, 0);
    EXPECT_EQ(form.State.Reputation, 50);
    EXPECT_EQ(form.State.StudentFlag + form.State.BigEaterFlag + form.State.PassFlag + form.State.BulkFlag +
                  form.State.JokeFlag + form.State.QuestCustomer,
              0);
    EXPECT_EQ(form.State.QuestStage, 3);
    EXPECT_FALSE(form.Button3.Enabled);
  }
}

// --- Advertising

TEST_F(ShopTest, AdvertisingCostsFiveAndImprovesTheReputationByOne) {
  form.State.Money = 5;
  form.State.Scene = 1;  // works with a customer at the counter too
  form.Button5Click();
  EXPECT_EQ(form.State.Money, 0);
  EXPECT_EQ(form.State.Costs, 5);
  EXPECT_EQ(form.State.Reputation, 39);
  form.Button5Click();  // short of money: nothing
  EXPECT_EQ(form.State.Money, 0);
  EXPECT_EQ(form.State.Reputation, 39);
}

TEST_F(ShopTest, QuickAdvertisingStopsAtTheAGrade) {
  form.State.Money = 1000;
  form.State.Reputation = 12;
  for (int click = 0; click < 20; ++click) form.Button5Click();
  EXPECT_EQ(form.State.Reputation, 9);
  EXPECT_EQ(form.State.Money, 985);
  EXPECT_EQ(form.State.Costs, 15);
  form.State.Reputation = -4;
  form.Button5Click();
  EXPECT_EQ(form.State.Reputation, -4);
  EXPECT_EQ(form.State.Money, 985);
}

}  // namespace
}  // namespace magicshop::testing
