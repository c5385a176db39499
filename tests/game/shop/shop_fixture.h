#pragma once
// The shop open on a fresh game (scene 0), with a clock the test sets.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/clock_search.h"
#include "tests/support/fake_platform.h"
#include "game/form/form1.h"

namespace magicshop::testing {

class ShopTest : public ::testing::Test {
 protected:
  ShopTest() : form(platform) { form.Button12Click(); }

  void Shelf(std::vector<std::string> lines) { form.ListBox1.Items = std::move(lines); }

  // Sets the clock to the first second whose draws satisfy `wanted` and
  // returns those draws, as the next rule to reseed will take them.
  template <typename Wanted>
  Draws ClockWhere(Wanted wanted) {
    platform.now = SecondWhere(wanted);
    return DrawsAfterReseed(platform.now);
  }

  // A customer at the counter, after the arrival: wants shelf line `index` at `bid`.
  void CustomerWants(std::int32_t index, std::int32_t bid) {
    form.State.Scene = 1;
    form.Timer1.Interval = 500;
    form.State.WantedIndex = index;
    form.State.BidPrice = bid;
    form.CustomerHasAsked = true;
  }

  FakePlatform platform;
  TForm1 form;
};

}  // namespace magicshop::testing
