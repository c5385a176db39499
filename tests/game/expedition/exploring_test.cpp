/*
 * Plays single exploration steps in the forest, on the mountain and at the river, and checks the
 * view, the find and the encounter that each step draws. A step reseeds the generator from the
 * clock, so a test describes the draws it wants in StepDraws, SecondFor searches for a second that
 * yields them, and Explore sets the clock and clicks. The order of draws in SecondFor must match
 * the order in the game code, or the chosen second gives other results. The rest covers the first
 * and last step, an empty candidate list and clicks outside an expedition.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/expedition/find_candidates.h"
#include "tests/game/expedition/expedition_fixture.h"
#include "tests/support/clock_search.h"

namespace magicshop::testing {
namespace {

// One step at a ground draws, after its reseed: the view, the find, the
// candidate (only after a find), the encounter, the monster (only after an
// encounter).
struct StepDraws {
  int view = -1;       // -1: any
  // Unlike -1 in the number fields, false here is a demand: the second must give no find. The same
  // goes for `monster`, so a default StepDraws asks for a quiet step.
  bool find = false;
  int candidate = -1;  // with `find`; -1: any
  bool monster = false;
  int which = -1;      // with `monster`; -1: any
};

// Walks the draws with a running index, because a find inserts one more draw before the encounter.
// In the forest, a find of candidate 4 with monster 2 needs d[1] % 5 == 1, d[2] % 20 == 4, d[3] %
// 4 == 1 and d[4] % 3 == 2; without a find the encounter is d[2].
std::int64_t SecondFor(const StepDraws& want, int views, int candidates) {
  return SecondWhere([&](const Draws& d) {
    std::size_t next = 0;
    if (want.view >= 0 && d[next] % views != want.view) return false;
    // The view is drawn even when the test does not care which one, so its place is always used
    // up.
    ++next;
    if ((d[next++] % 5 == 1) != want.find) return false;
    if (want.find) {
      if (want.candidate >= 0 && d[next] % candidates != want.candidate) return false;
      ++next;
    }
    if ((d[next++] % 4 == 1) != want.monster) return false;
    return !want.monster || want.which < 0 || d[next] % 3 == want.which;
  });
}

// One place as the search needs it. The counts of views and candidates are the divisors of the
// draws, so they must equal the game's own or the search picks wrong seconds.
struct Ground {
  void (TForm1::*travel)();
  std::int32_t fee;
  std::int32_t scene;
  int views;
  int candidates;
};
const Ground kForest{&TForm1::Button4Click, 100, 2, 9, 20};
const Ground kMountain{&TForm1::Button7Click, 500, 3, 10, 20};
const Ground kRiver{&TForm1::Button8Click, 1000, 4, 10, 24};

// Sets out from the shop if need be, then takes one step at a second that
// gives the wanted draws.
void Explore(OpenShop& shop, const Ground& ground, const StepDraws& want) {
  // A test that has already set out keeps its state, because the scene is then no longer 0.
  // Setting out again would reset the step count.
  if (shop.form.State.Scene == 0) shop.SetOut(ground.travel, ground.fee);
  shop.platform.now = SecondFor(want, ground.views, ground.candidates);
  shop.form.Button6Click();
}

using ExploringTest = ExpeditionTest;

TEST_F(ExploringTest, FirstStepCountsDownAndSetsTheMonstersHitPoints) {
  struct Case {
    Ground ground;
    const char* label;
    std::int32_t hp;
  };
  for (const Case& c : {Case{kForest, "残り9回", 100}, Case{kMountain, "残り19回", 400}, Case{kRiver, "残り29回", 900}}) {
    OpenShop shop;
    shop.SetOut(c.ground.travel, c.ground.fee);
    // The step must replace this leftover value, or the next monster would start out beaten.
    shop.form.State.MonsterHp = -20;  // what the last battle left
    // The clock is not chosen here: the count and the hit points must come out the same whatever
    // the step draws.
    shop.form.Button6Click();
    EXPECT_EQ(shop.form.Label8.Caption, c.label);
    EXPECT_EQ(shop.form.State.MonsterHp, c.hp);
    EXPECT_EQ(shop.form.State.MonsterMaxHp, c.hp);
  }
}

TEST_F(ExploringTest, SceneryViewIsTheDrawnPicture) {
  struct Case {
    Ground ground;
    int view;
    const char* picture;
  };
  // View 0 has no digit in its file name, the later ones carry their number. The forest ends at 8,
  // the other two places at 9.
  const Case kCases[] = {
      {kForest, 0, "/img/mori.jpg"},  {kForest, 3, "/img/mori3.jpg"},  {kForest, 8, "/img/mori8.jpg"},
      {kMountain, 0, "/img/yama.jpg"}, {kMountain, 9, "/img/yama9.jpg"}, {kRiver, 1, "/img/kawa1.jpg"},
      {kRiver, 9, "/img/kawa9.jpg"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.picture);
    OpenShop shop;
    Explore(shop, c.ground, {.view = c.view});
    EXPECT_EQ(shop.Shown(shop.form.Image1), c.picture);
  }
}

TEST_F(ExploringTest, FindPutsTheDrawnCandidateOnTheShelf) {
  struct Case {
    Ground ground;
    int candidate;
    const char* item;
  };
  // Herbs first, then the place's own ranks in slot order.
  const Case kCases[] = {
      {kForest, 0, "傷回復草"},      {kForest, 4, "精神安定草"}, {kForest, 5, "ショートソード"},
      {kForest, 19, "ユニコーンの角"}, {kMountain, 5, "バスターソード"}, {kMountain, 19, "ドラゴン象"},
      {kRiver, 5, "影丸の剣"},        {kRiver, 23, "小人の笛"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.item);
    OpenShop shop;
    // An item already on the shelf shows that a find is added at the end and replaces nothing.
    shop.form.ListBox1.Items = {"銅剣"};
    Explore(shop, c.ground, {.find = true, .candidate = c.candidate});
    ASSERT_EQ(shop.form.ListBox1.Items.size(), 2u);
    EXPECT_EQ(shop.form.ListBox1.Items[1], c.item);
    EXPECT_EQ(shop.form.Label3.Caption, std::string(c.item) + "を見つけた。");
  }
}

TEST_F(ExploringTest, CandidatesAreTheHerbsAndThePlacesRank) {
  struct Case {
    std::int32_t rank;
    std::size_t count;
    int sixth;
  };
  // Five herbs plus 15 items make 20 for ranks 1 and 2, and 19 items make 24 for rank 3. The sixth
  // entry is the first slot of the rank itself.
  for (const Case& c : {Case{1, 20, 10}, Case{2, 20, 14}, Case{3, 24, 21}}) {
    const FindCandidates found = BuildFindCandidates(form.State, form.ListBox3.Items.size(), c.rank);
    ASSERT_EQ(found.count, c.count);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(found.slots[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(found.slots[5], c.sixth);
  }
}

TEST_F(ExploringTest, NothingFoundLeavesTheShelf) {
  Explore(*this, kForest, {.find = false});
  EXPECT_EQ(form.Label3.Caption, "なにもなかった。");
  EXPECT_TRUE(form.ListBox1.Items.empty());
}

// A catalogue without candidates is not the game's, but must not divide by 0.
TEST_F(ExploringTest, NoCandidatesFindsNothing) {
  // Rank 0 takes the herbs out of the candidates too, so the find draw succeeds with nothing to
  // choose from.
  form.State.ItemRank.fill(0);
  Explore(*this, kRiver, {.find = true});
  EXPECT_EQ(form.Label3.Caption, "なにもなかった。");
  EXPECT_TRUE(form.ListBox1.Items.empty());
}

TEST_F(ExploringTest, EncounterShowsTheDrawnMonsterAndStartsTheBattle) {
  struct Case {
    Ground ground;
    int which;
    const char* picture;
  };
  const Case kCases[] = {
      {kForest, 0, "/img/suraimu.jpg"},   {kForest, 1, "/img/aomusi.jpg"}, {kForest, 2, "/img/goki.jpg"},
      {kMountain, 0, "/img/sirogoki.jpg"}, {kMountain, 1, "/img/mukade.jpg"}, {kMountain, 2, "/img/tori.jpg"},
      {kRiver, 0, "/img/torimas.jpg"},    {kRiver, 1, "/img/hebi.jpg"},    {kRiver, 2, "/img/kapa.jpg"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.picture);
    OpenShop shop;
    TForm1& form = shop.form;
    // A find is asked for as well, to show that the encounter leaves its message standing.
    Explore(shop, c.ground, {.find = true, .monster = true, .which = c.which});
    EXPECT_EQ(shop.Shown(form.Image3), c.picture);
    EXPECT_EQ(form.Panel3.Width, 340);
    EXPECT_FALSE(form.Button6.Enabled);
    EXPECT_EQ(form.Timer1.Interval, 501);
    EXPECT_EQ(form.State.Scene, c.ground.scene);
    // The candidate was left open, so only the fixed end of the message can be compared.
    EXPECT_NE(form.Label3.Caption.find("を見つけた。"), std::string::npos);
  }
}

TEST_F(ExploringTest, NoEncounterLetsThePlayerExploreOn) {
  Explore(*this, kMountain, {.monster = false});
  EXPECT_EQ(form.Panel3.Width, 0);
  EXPECT_TRUE(form.Button6.Enabled);
  EXPECT_EQ(form.Timer1.Interval, 500);
  EXPECT_FALSE(form.Image3.Picture);
}

// The last step never meets a monster, even on the encounter draw, and brings
// the bodyguard home with the find's message still showing.
TEST_F(ExploringTest, LastStepComesHome) {
  // Setting out has to come before ExploreLeft is changed, since it would put the count back to
  // 10. Explore then finds a scene other than 0 and goes straight to the step.
  SetOut(kForest.travel, kForest.fee);
  form.State.ExploreLeft = 1;
  // A second whose encounter draw would meet a monster on any earlier step.
  Explore(*this, kForest, {.find = true, .candidate = 0, .monster = true});
  EXPECT_EQ(form.State.ExploreLeft, 0);
  EXPECT_EQ(form.State.Scene, 0);
  EXPECT_EQ(form.Panel3.Width, 0);
  EXPECT_EQ(form.Timer1.Interval, 500);
  EXPECT_EQ(Shown(form.Image1), "/img/mise.jpg");
  EXPECT_EQ(form.Label8.Caption, "");
  EXPECT_EQ(form.Label3.Caption, "傷回復草を見つけた。");
  EXPECT_EQ(form.Button6.Width, 0);
  EXPECT_TRUE(form.Button2.Enabled);
  EXPECT_TRUE(form.Button3.Enabled);
  EXPECT_TRUE(form.Button5.Enabled);
}

TEST_F(ExploringTest, ClickOutsideAnExpeditionDoesNothing) {
  // Scenes 2 to 5 are the expeditions; these values lie on both sides of that range.
  for (std::int32_t scene : {0, 1, 6, 7, 10}) {
    form.State.Scene = scene;
    form.State.ExploreLeft = 4;
    form.Button6Click();
    EXPECT_EQ(form.State.ExploreLeft, 4);
    // The log is not cleared between rounds, so it must stay empty through the whole loop.
    EXPECT_TRUE(platform.pictures_loaded.empty());
  }
}

}  // namespace
}  // namespace magicshop::testing
