// Setting out while a customer stands at the counter: the customer's walk-out
// runs first, and the expedition starts all the same.
#include <gtest/gtest.h>

#include "tests/game/expedition/expedition_fixture.h"

namespace magicshop::testing {
namespace {

// A customer who came in while the question was open walks out first; the
// expedition still starts.
TEST_F(ExpeditionTest, WaitingCustomerWalksOutBeforeThePlaceIsShown) {
  form.State.Money = 100;
  form.State.WaitTicks = 40;
  platform.while_asking = [this] { form.State.Scene = 1; };
  form.Button4Click();
  EXPECT_EQ(form.State.Scene, 2);
  EXPECT_EQ(form.Timer1.Interval, 3000);
  EXPECT_EQ(form.State.WaitTicks, 0);
  EXPECT_EQ(form.State.Reputation, 50);
  EXPECT_FALSE(form.Label3.Caption.empty());
  EXPECT_EQ(Shown(form.Image1), "/img/mori.jpg");
}

// A missing place picture ends the click: what came before stays done, and
// the walk-out has already happened, so the shop is back at scene 0.
TEST_F(ExpeditionTest, MissingPlacePictureLeavesTheFeePaidAndTheSceneUnset) {
  form.State.Money = 500;
  platform.missing_files.insert(platform.current_directory + "/img/yama.jpg");
  platform.while_asking = [this] { form.State.Scene = 1; };
  EXPECT_THROW(form.Button7Click(), PlatformError);
  EXPECT_EQ(form.State.Money, 0);
  EXPECT_EQ(form.State.Costs, 250);
  EXPECT_EQ(form.Label8.Caption, "残り20回");
  EXPECT_EQ(form.Timer1.Interval, 3000);
  EXPECT_EQ(form.State.Scene, 0);
}

}  // namespace
}  // namespace magicshop::testing
