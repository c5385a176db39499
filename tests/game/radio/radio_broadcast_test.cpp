/*
 * Checks the line a radio broadcast puts in Label14 and what the news templates do to Reputation.
 * A test names the words it wants, SecondFor searches for a clock second whose draws give them,
 * and Broadcast sets the fake clock to that second before calling the form. The clock has to be
 * set first, because the broadcast seeds its generator from it. One form serves all rows of a
 * test, so state carries over from row to row unless the test resets it.
 */
#include <gtest/gtest.h>

#include <climits>

#include "tests/support/clock_search.h"
#include "tests/support/fake_platform.h"
#include "game/form/form1.h"

namespace magicshop::testing {
namespace {

// A broadcast reseeds and draws, in this order: subject % 20, state % 20,
// action % 40, template % 40.
struct Words {
  int subject = -1;  // -1: any
  int state = -1;
  int action = -1;
  // The template number, 0 to 39; 40 or more can match no draw, since the draw is taken modulo 40.
  int programme = -1;
};

// The moduli must stay those of the broadcast, or the second found would give other words. For
// {17, -1, 10, 3} it needs draws with d[0] % 20 == 17, d[2] % 40 == 10 and d[3] % 40 == 3, and
// d[1] may be anything.
std::int64_t SecondFor(const Words& want) {
  return SecondWhere([&](const Draws& d) {
    return (want.subject < 0 || d[0] % 20 == want.subject) && (want.state < 0 || d[1] % 20 == want.state) &&
           (want.action < 0 || d[2] % 40 == want.action) && (want.programme < 0 || d[3] % 40 == want.programme);
  });
}

class RadioTest : public ::testing::Test {
 protected:
  RadioTest() { form.Button12Click(); }

  std::string Broadcast(const Words& want) {
    platform.now = SecondFor(want);
    form.RadioBroadcast();
    return form.Label14.Caption;
  }

  // Declared before the form, which is constructed with it and must be destroyed first.
  FakePlatform platform;
  TForm1 form{platform};
};

// Every template, each at the first second from the search's start that
// draws it, with whatever words that second draws.
TEST_F(RadioTest, EveryTemplateJoinsItsPiecesWithTheDrawnWords) {
  struct Case {
    int programme;
    const char* line;
  };
  // The words in these lines follow from the search's start and the generator, so changing either
  // changes the expected text even if the templates stay the same.
  const Case kCases[] = {
      {0, "校長先生は食べたい。"},
      {1, "校長先生、襲っている？"},
      {2, "店長は物々しいぞ！"},
      {3, "そして、友達は食べたい。"},
      {4, "なんか、臭い。"},
      {5, "明日は泳ぐ。"},
      {6, "その時、おっさんは冷たいと思った。"},
      {7, "例えば、臭うみたいな・・・"},
      {8, "困っている大工さんは困る。"},
      {9, "少女はトイレで進む。"},
      {10, "話は変わって"},
      {11, "それから、月日は経ち・・・"},
      {12, "ＣＭ：ゴキブリには「ゴキブリ来い来い」"},
      {13, "ＣＭ：家の事なら「シロアリ工務店」"},
      {14, "ＣＭ：糸付き携帯電話「ｉドーモ」"},
      {15, "つづく"},
      {16, "恋人は居酒屋で働く。"},
      {17, "また来週、さようなら。"},
      {18, "「無意味な話の時間です」"},
      {19, "親父って、すごい？"},
      {20, "親父も進む。"},
      {21, "あんたも同じ？"},
      {22, "僕達は恋しているぞ！"},
      {23, "そして、看護婦さんも笑える。"},
      {24, "時々、見つかる。"},
      {25, "昨日は止まる。"},
      {26, "その時、社長が暖かいと言った。"},
      {27, "隣の人は屋根裏で笑える。"},
      {28, "輝いている隣の人とみたい。"},
      {29, "隣の人はお風呂で考える。"},
      {30, "NEWS速報：ﾓﾝｽﾀｰが町に侵入しました。"},
      {31, "NEWS速報：ﾓﾝｽﾀｰが去っていきました。"},
      {32, "NEWS速報：勇者が多数のﾓﾝｽﾀｰを撃退した。"},
      {33, "NEWS速報：勇者が多数のﾓﾝｽﾀｰに教われた。"},
      {34, "あ！あんた鼻毛出てる・・・"},
      {35, "ﾚｰｽｶﾞｲﾄﾞ：ﾊﾞﾄﾙﾓﾝｽﾀｰ開催日　5日6日9日"},
      {36, "ＣＭ：ｴﾛｴﾛｽﾐｽ来島決定！12日ﾁｹｯﾄ発売開始"},
      {37, "誰だ！え！？すし屋の大将？"},
      {38, "おーい、隣の奥さんから電話。"},
      {39, "ふと、隣の奥さんは昔のことを思い出した。"},
  };
  for (const Case& c : kCases) {
    // Set again for each row, because templates 30 to 33 move it: after template 30 it would stand
    // at 42.
    form.State.Reputation = 40;
    EXPECT_EQ(Broadcast({.programme = c.programme}), c.line) << "template " << c.programme;
    if (c.programme < 30 || c.programme > 33) {
      EXPECT_EQ(form.State.Reputation, 40) << "template " << c.programme;
    }
  }
}

TEST_F(RadioTest, ChosenWordsFillTheirPlaces) {
  struct Case {
    int subject, state, action, programme;
    const char* line;
  };
  // A -1 marks a word the line does not show. Action 0 is itself "みたい", so the doubled "みたいみたいな"
  // is the expected text.
  const Case kCases[] = {
      {0, 0, 4, 8, "楽しい僕は遊ぶ。"},
      {0, 0, 4, 28, "楽しい僕と遊ぶ。"},
      {0, 0, -1, 1, "僕、楽しい？"},
      {17, -1, 10, 3, "そして、社長は寝る。"},
      {17, -1, 10, 27, "社長は屋根裏で寝る。"},
      {19, -1, -1, 37, "誰だ！え！？少女？"},
      {19, -1, -1, 38, "おーい、少女から電話。"},
      {-1, -1, 0, 7, "例えば、みたいみたいな・・・"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Broadcast({c.subject, c.state, c.action, c.programme}), c.line);
  }
}

// The four draws are taken also when the template uses no word.
TEST_F(RadioTest, AllFourDrawsAreTakenEveryTime) {
  for (int programme : {10, 4, 0}) {
    platform.now = SecondFor({.programme = programme});
    // A second generator with the same seed, drawn four times, must end in the same state; a draw
    // more or less in the broadcast would leave the two apart.
    RandomGenerator expected;
    expected.Reseed(platform.now);
    for (int i = 0; i < 4; ++i) expected.Draw();
    form.RadioBroadcast();
    EXPECT_EQ(form.Random.state, expected.state) << "template " << programme;
  }
}

TEST_F(RadioTest, NewsMovesReputationButNeverBelowOne) {
  struct Case {
    int programme;
    std::int32_t before, after;
  };
  // Templates 30 and 33 add 2 whatever the value, so -1 becomes 1. Templates 31 and 32 take 1 only
  // from a value above 1: 2 becomes 1, while 1, 0 and -5 stay as they are.
  const Case kCases[] = {
      {30, 40, 42}, {33, 40, 42}, {31, 40, 39}, {32, 40, 39}, {31, 2, 1}, {32, 2, 1},
      {31, 1, 1},   {32, 1, 1},   {31, 0, 0},   {32, -5, -5}, {30, 1, 3}, {33, -1, 1},
      {30, INT32_MAX, INT32_MIN + 1},  // the word wraps, as every word does
  };
  for (const Case& c : kCases) {
    form.State.Reputation = c.before;
    Broadcast({.programme = c.programme});
    EXPECT_EQ(form.State.Reputation, c.after) << "template " << c.programme << " from " << c.before;
  }
}

}  // namespace
}  // namespace magicshop::testing
