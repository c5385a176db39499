/*
 * Checks what a customer asks for and offers when CustomerArrival runs on a stocked or an empty
 * shelf. The form reseeds its generator from the platform clock, so a test picks a second, works
 * out the draws that second gives, and derives the expected line and bid from them. The first draw
 * picks the wanted shelf line and the second makes the base bid; the joke and bulk steps take the
 * draws after that. The clock therefore has to be set before the call.
 */
#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tests/game/shop/shop_fixture.h"

namespace magicshop::testing {
namespace {

using std::to_string;

// The shelf holds one "白キノコ" (catalogue price 75): the wanted line is 0 and
// the base bid 37 + d[1] % 75, whatever the first draw.
std::int32_t BaseBid(const Draws& d) { return 37 + d[1] % 75; }

// One kind of customer. The expected line and bid are functions of the draws, because the second
// found for the case decides the numbers.
struct RequestCase {
  const char* name;
  // Up to two flags to raise; places left out of the initializer are null and are skipped by the
  // loop.
  std::int32_t GameState::*flags[2];
  // The condition the draws must meet for the case to show, such as the one in ten that tells the
  // joke.
  std::function<bool(const Draws&)> clock;
  std::function<std::string(const Draws&)> line;
  std::function<std::int32_t(const Draws&)> bid;
};

// Each case gets its own platform and form, so a flag that one customer leaves raised cannot reach
// the next.
TEST(CustomerArrival, EachKindOfCustomerAsksInItsOwnWords) {
  const auto any = [](const Draws&) { return true; };
  const std::vector<RequestCase> cases = {
      {"ordinary", {}, any, [](const Draws& d) { return "白キノコを" + to_string(BaseBid(d)) + "で売って下さい。"; },
       BaseBid},
      {"student", {&GameState::StudentFlag}, any,
       [](const Draws& d) { return "学割で白キノコを" + to_string(BaseBid(d)) + "で売って。"; }, BaseBid},
      {"big eater", {&GameState::BigEaterFlag}, any,
       [](const Draws& d) { return "白キノコ、大盛り。" + to_string(BaseBid(d) * 3 / 2) + "でごっつぁんです。"; },
       [](const Draws& d) { return BaseBid(d) * 3 / 2; }},
      {"hidden price", {&GameState::PassFlag}, any,
       [](const Draws&) { return std::string("白キノコを、******でほしいのだが・・・"); }, BaseBid},
      {"joke", {&GameState::JokeFlag}, [](const Draws& d) { return d[2] % 10 == 3; },
       [](const Draws&) { return std::string("１８歳の女の子！お持ち帰りで！"); }, BaseBid},
      {"bulk", {&GameState::BulkFlag}, any,
       [](const Draws& d) {
         // The count runs from 2 to 9, but the bid is multiplied by one more than the count: a
         // base bid of 37 for 2 pieces offers 37 * 3 = 111.
         const std::int32_t n = d[2] % 8 + 2;
         return "白キノコを" + to_string(n) + "コ下さい。" + to_string(BaseBid(d) * (n + 1)) + "用意してます。";
       },
       [](const Draws& d) { return BaseBid(d) * (d[2] % 8 + 3); }},
      // Each later step works on the bid left by the earlier ones and takes the next draw.
      {"big eater in bulk", {&GameState::BigEaterFlag, &GameState::BulkFlag}, any,
       [](const Draws& d) {
         // The half is cut off before the bulk factor is applied. With a base bid of 37 and 2
         // pieces, 37 * 3 / 2 = 55 and 55 * 3 = 165; multiplying first would give 166.
         const std::int32_t n = d[2] % 8 + 2;
         return "白キノコを" + to_string(n) + "コ下さい。" + to_string(BaseBid(d) * 3 / 2 * (n + 1)) + "用意してます。";
       },
       [](const Draws& d) { return BaseBid(d) * 3 / 2 * (d[2] % 8 + 3); }},
      {"joke in bulk", {&GameState::JokeFlag, &GameState::BulkFlag}, any,
       [](const Draws& d) {
         // The joke step has used up d[2], so the count comes from d[3]. The bulk line is the one
         // left on the label.
         const std::int32_t n = d[3] % 8 + 2;
         return "白キノコを" + to_string(n) + "コ下さい。" + to_string(BaseBid(d) * (n + 1)) + "用意してます。";
       },
       [](const Draws& d) { return BaseBid(d) * (d[3] % 8 + 3); }},
      {"quest in bulk", {&GameState::QuestCustomer, &GameState::BulkFlag}, any,
       [](const Draws&) { return std::string("白キノコを譲ってほしいのだが・・礼はするよ。"); },
       [](const Draws&) { return 0; }},
  };
  for (const RequestCase& c : cases) {
    FakePlatform platform;
    TForm1 form(platform);
    form.ListBox1.Items = {"白キノコ"};
    form.State.Scene = 1;
    for (auto flag : c.flags) {
      if (flag != nullptr) form.State.*flag = 1;
    }
    // The same second feeds the form and DrawsAfterReseed, which is what makes the expected
    // numbers match.
    platform.now = SecondWhere(c.clock);
    const Draws d = DrawsAfterReseed(platform.now);
    form.CustomerArrival();
    EXPECT_EQ(form.Label3.Caption, c.line(d)) << c.name;
    EXPECT_EQ(form.State.BidPrice, c.bid(d)) << c.name;
    EXPECT_EQ(form.State.WantedIndex, 0) << c.name;
    // Only the student's request leaves Button3 disabled.
    EXPECT_EQ(form.Button3.Enabled, form.State.StudentFlag != 1) << c.name;
    // Hidden price and joke are said once; the others stay for the answer.
    EXPECT_EQ(form.State.PassFlag, 0) << c.name;
    EXPECT_EQ(form.State.JokeFlag, 0) << c.name;
  }
}

// The price 75 gives 75 / 2 = 37 plus a remainder of 0 to 74, hence the limits 37 and 111. Three
// hundred seconds in a row are tried against both the limits and the exact bid.
TEST_F(ShopTest, TheBidLiesBetweenHalfAndOneAndAHalfOfThePrice) {
  Shelf({"白キノコ"});
  form.State.Scene = 1;
  for (std::int64_t second = kSearchFrom; second < kSearchFrom + 300; ++second) {
    platform.now = second;
    form.CustomerArrival();
    ASSERT_GE(form.State.BidPrice, 37);
    ASSERT_LE(form.State.BidPrice, 111);
    ASSERT_EQ(form.State.BidPrice, BaseBid(DrawsAfterReseed(second)));
  }
  // The highest bid of a big eater: 111 becomes 166.
  ClockWhere([](const Draws& d) { return d[1] % 75 == 74; });
  // 111 * 3 / 2 is 333 / 2, cut to 166.
  form.State.BigEaterFlag = 1;
  form.CustomerArrival();
  EXPECT_EQ(form.State.BidPrice, 166);
}

TEST_F(ShopTest, TheWantedLineIsTheDrawnIndexAmongLinesOfOneName) {
  Shelf({"銅剣", "銅剣", "銅剣"});
  form.State.Scene = 1;
  const Draws d = ClockWhere([](const Draws& d) { return d[0] % 3 == 2; });
  form.CustomerArrival();
  EXPECT_EQ(form.State.WantedIndex, 2);
  EXPECT_EQ(form.State.BidPrice, 50 + d[1] % 100);
  EXPECT_EQ(form.Label3.Caption, "銅剣を" + to_string(50 + d[1] % 100) + "で売って下さい。");
}

// Bid, wanted line and quest mark start with values of their own, so that a write to them on this
// path would show. The five customer flags are lowered, while the scene stays 1 and the interval
// becomes 3000.
TEST_F(ShopTest, AnEmptyShelfEndsTheVisitAfterTheBell) {
  form.State.Scene = 1;
  form.State.BidPrice = 77;
  form.State.WantedIndex = 4;
  form.State.QuestCustomer = 1;
  for (auto flag : {&GameState::StudentFlag, &GameState::BigEaterFlag, &GameState::PassFlag, &GameState::BulkFlag,
                    &GameState::JokeFlag}) {
    form.State.*flag = 1;
  }
  // Kept from before the call, to compare the generator with afterwards.
  const std::uint32_t generator = form.Random.state;
  form.CustomerArrival();
  EXPECT_EQ(platform.sounds_played, std::vector<std::string>{"/game/midi/bell.mid"});
  EXPECT_EQ(form.Label3.Caption, "なんだ、品切れか・・・");
  EXPECT_EQ(form.Timer1.Interval, 3000);
  EXPECT_EQ(form.State.Scene, 1);
  for (auto flag : {&GameState::StudentFlag, &GameState::BigEaterFlag, &GameState::PassFlag, &GameState::BulkFlag,
                    &GameState::JokeFlag}) {
    EXPECT_EQ(form.State.*flag, 0);
  }
  for (const TButton* b : {&form.Button4, &form.Button7, &form.Button8, &form.Button9}) EXPECT_FALSE(b->Enabled);
  EXPECT_EQ(form.State.BidPrice, 77);
  EXPECT_EQ(form.State.WantedIndex, 4);
  EXPECT_EQ(form.State.QuestCustomer, 1);
  EXPECT_EQ(form.Random.state, generator);  // no draw taken
}

// The bell's path is the platform's current directory followed by /midi/bell.mid, with the space
// in the directory name kept as it is.
TEST_F(ShopTest, TheBellFollowsTheWorkingDirectory) {
  FakePlatform host;
  host.current_directory = "/srv/my shop";
  TForm1 f(host);
  f.ListBox1.Items = {"傷回復草"};
  f.CustomerArrival();
  EXPECT_EQ(f.MediaPlayer1.FileName, "/srv/my shop/midi/bell.mid");
  EXPECT_EQ(host.sounds_played, std::vector<std::string>{"/srv/my shop/midi/bell.mid"});
}

TEST_F(ShopTest, ABulkBidWrapsAsAWord) {
  // No catalogue price makes this; a corrupted record must still not overflow.
  Shelf({"白キノコ"});
  // Entry 58 is the price the bid for this item is made from; half of it is the 1'000'000'000
  // below.
  form.State.ItemPrice[58] = 2'000'000'000;
  form.State.Scene = 1;
  form.State.BulkFlag = 1;
  form.State.BigEaterFlag = 1;
  const Draws d = ClockWhere([](const Draws&) { return true; });
  form.CustomerArrival();
  const std::int64_t bid = 1'000'000'000 + d[1] % 2'000'000'000;
  // The tripled bid is halved before it is cut to 32 bits: 1'000'000'000 gives 1'500'000'000,
  // which fits, though 3'000'000'000 in between does not. A bulk factor of 3 then makes
  // 4'500'000'000, which wraps to 205'032'704.
  const std::int64_t big = static_cast<std::int32_t>(static_cast<std::uint32_t>(bid * 3 / 2));
  EXPECT_EQ(form.State.BidPrice,
            static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(big * (d[2] % 8 + 3)))));
}

}  // namespace
}  // namespace magicshop::testing
