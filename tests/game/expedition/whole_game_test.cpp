#include <gtest/gtest.h>

#include "tests/game/expedition/shopkeeper.h"
#include "tests/support/clock_search.h"

namespace magicshop::testing {
namespace {

// About 144000 ticks (20 hours of play at the normal beat): the devils of the
// ruins hit for 50 through the best armour, so the bodyguard levels up in the
// forest until it can take a hundred explorations of them.
TEST(WholeGame, SimpleShopkeeperReachesTheEnding) {
  Shopkeeper player(kSearchFrom);
  const Shopkeeper::Outcome outcome = player.PlayToTheEnd(400'000);
  ASSERT_EQ(outcome, Shopkeeper::Outcome::Ending)
      << "after " << player.ticks() << " ticks, money " << player.form.State.Money << ", quest stage "
      << player.form.State.QuestStage << ", level " << player.form.State.GuardMaxHp / 100;
  const TForm1& form = player.form;
  EXPECT_EQ(form.State.Scene, 7);
  EXPECT_EQ(form.State.QuestStage, 6);
  EXPECT_EQ(form.Timer1.Interval, 4000);
  EXPECT_EQ(form.Panel4.Width, 695);
  EXPECT_EQ(form.Panel5.Width, 0);
  EXPECT_GE(player.expeditions(2) + player.expeditions(3) + player.expeditions(4), 6);
  EXPECT_GE(player.ruinsAttempts(), 1);
}

// Every coin goes on advertising and nothing is bought: the first tick that
// finds at most 8 money and an empty shelf shows the game-over panel, which
// stays while the heartbeat goes on.
TEST(WholeGame, SpendthriftGoesBroke) {
  Shopkeeper player(kSearchFrom);
  TForm1& form = player.form;
  form.Button12Click();
  while (player.ticks() < 1000) {
    player.Tick();
    if (player.Cover() != Shopkeeper::Outcome::None) break;
    if (form.Button5.Enabled && form.State.Money >= 5) form.Button5Click();
  }
  ASSERT_EQ(player.Cover(), Shopkeeper::Outcome::GameOver);
  EXPECT_EQ(form.State.Money, 5);
  EXPECT_TRUE(form.ListBox1.Items.empty());
  EXPECT_EQ(form.Panel4.Width, 0);
  for (int i = 0; i < 20; ++i) player.Tick();
  EXPECT_EQ(form.Panel5.Width, 695);
}

}  // namespace
}  // namespace magicshop::testing
