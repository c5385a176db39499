#include <gtest/gtest.h>

#include <vector>

#include "tests/game/expedition/expedition_fixture.h"
#include "tests/support/clock_search.h"

namespace magicshop::testing {
namespace {

class RuinsTest : public ExpeditionTest {
 protected:
  RuinsTest() { SetOut(&TForm1::Button9Click, 5000); }

  // Puts the generator where its next draw gives `encounter` % 4 == 1 or not,
  // and the clock where a reseed would give the opposite, so a reseed shows.
  void NextEncounter(bool meets) {
    RandomGenerator probe;
    for (std::uint32_t state = 1;; ++state) {
      probe.state = state;
      if ((probe.Draw() % 4 == 1) == meets) {
        form.Random.state = state;
        break;
      }
    }
    platform.now = SecondWhere([&](const Draws& d) { return (d[0] % 4 == 1) != meets; });
  }
};

TEST_F(RuinsTest, ViewsAlternateAndTheToggleCarriesOver) {
  std::vector<std::string> shown;
  for (int step = 0; step < 3; ++step) {
    NextEncounter(false);
    form.Button6Click();
    shown.push_back(Shown(form.Image1));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"/img/iseki.jpg", "/img/iseki1.jpg", "/img/iseki.jpg"}));
  EXPECT_EQ(form.State.RuinsToggle, 1);
  EXPECT_EQ(form.Label8.Caption, "残り97回");

  // A new ruins expedition starts where the last one left the toggle.
  SetOut(&TForm1::Button9Click, 5000);
  NextEncounter(false);
  form.Button6Click();
  EXPECT_EQ(Shown(form.Image1), "/img/iseki1.jpg");
}

TEST_F(RuinsTest, StepFindsNothingAndLeavesTheMessageLine) {
  form.Label3.Caption = "有難う。";
  NextEncounter(false);
  form.Button6Click();
  EXPECT_EQ(form.Label3.Caption, "有難う。");
  EXPECT_TRUE(form.ListBox1.Items.empty());
  EXPECT_EQ(form.State.MonsterHp, 2500);
  EXPECT_EQ(form.State.MonsterMaxHp, 2500);
}

// The encounter continues the generator without a reseed.
TEST_F(RuinsTest, DevilIsMetOnTheGeneratorsNextDraw) {
  for (bool meets : {true, false}) {
    SCOPED_TRACE(meets);
    form.Button6.Enabled = true;
    form.Panel3.Width = 0;
    form.Timer1.Interval = 500;
    NextEncounter(meets);
    form.Button6Click();
    EXPECT_EQ(form.Panel3.Width, meets ? 340 : 0);
    EXPECT_EQ(form.Timer1.Interval, meets ? 501 : 500);
    EXPECT_EQ(form.Button6.Enabled, !meets);
  }
  EXPECT_EQ(Shown(form.Image3), "/img/devi.jpg");
}

TEST_F(RuinsTest, LastStepIsTheFinale) {
  form.State.ExploreLeft = 1;
  NextEncounter(true);  // never a devil on the last step
  form.Button6Click();
  EXPECT_EQ(form.State.Scene, 6);
  EXPECT_EQ(Shown(form.Image1), "/img/iseki2.jpg");
  EXPECT_EQ(form.Label8.Caption, "");
  EXPECT_EQ(form.Button6.Width, 0);
  EXPECT_EQ(form.Timer1.Interval, 4000);
  EXPECT_EQ(form.Panel3.Width, 0);
  EXPECT_FALSE(form.Image3.Picture);
  EXPECT_FALSE(form.Button2.Enabled);
  EXPECT_FALSE(form.Button3.Enabled);
  EXPECT_FALSE(form.Button5.Enabled);
}

}  // namespace
}  // namespace magicshop::testing
