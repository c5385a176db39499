// Long streams of random clicks and ticks, as a careless player and a wild
// clock would give them, with the invariants every rule must keep.
#include <exception>
#include <string>

#include <gtest/gtest.h>

#include "tests/game/shop/random_player.h"

namespace magicshop::testing {
namespace {

TEST(Robustness, RandomClicksAndTicksKeepTheShopWhole) {
  const std::set<std::string> names = CatalogueNames();
  for (std::uint32_t game = 0; game < 24; ++game) {
    RandomPlayer player(game, game % 3 == 0 ? 30 : 20000);
    for (int step = 0; step < 3000; ++step) {
      std::string action;
      try {
        action = player.Step();
      } catch (const PlatformError&) {
        action = "a step that met a missing file";
      } catch (const std::exception& e) {
        FAIL() << "game " << game << " step " << step << ": " << e.what();
      }
      player.CheckInvariants(action, names);
      if (::testing::Test::HasFatalFailure()) {
        FAIL() << "game " << game << " step " << step;
      }
    }
  }
}

}  // namespace
}  // namespace magicshop::testing
