// Where a hint goes: beside its control where it fits, never over the line
// it must keep clear of, and below when nothing does.
#include "view/hint_place.h"

#include <gtest/gtest.h>

#include <optional>

namespace magicshop::view {
namespace {

TEST(HintPlace, BesideTheControlInsideTheScreenAndClearOfTheKeptLine) {
  const Area screen{0, 0, 800, 600};
  const HintSize hint{200, 40};
  const struct {
    const char* what;
    Area control;
    std::optional<Area> kept;
    HintSpot expected;
  } cases[] = {
      {"below, level with its left", {100, 100, 175, 125}, std::nullopt, {100, 129}},
      {"above: no room below", {100, 570, 175, 595}, std::nullopt, {100, 526}},
      {"moved in from the right edge", {700, 100, 775, 125}, std::nullopt, {596, 129}},
      {"moved in from the left edge", {-50, 100, 25, 125}, std::nullopt, {4, 129}},
      {"above: the line lies below", {100, 100, 175, 125}, Area{0, 130, 800, 150}, {100, 56}},
      {"right: the line lies below and above", {100, 100, 175, 125}, Area{0, 50, 178, 150}, {179, 100}},
      {"left: the line covers below, above and right", {500, 300, 575, 325}, Area{497, 200, 800, 400}, {296, 300}},
      {"beside a line that ends short of it", {100, 100, 175, 125}, Area{310, 129, 800, 150}, {100, 129}},
      // Nothing fits the screen: the first place clear of the line.
      {"too tall for anywhere: the first clear", {0, 10, 800, 590}, Area{0, 590, 800, 600}, {4, -34}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const HintSpot spot = PlaceHint(c.control, hint, screen, c.kept);
    EXPECT_DOUBLE_EQ(spot.left, c.expected.left);
    EXPECT_DOUBLE_EQ(spot.top, c.expected.top);
  }
}

TEST(HintPlace, BelowWhenNoPlaceIsClear) {
  const Area control{100, 100, 175, 125};
  const Area everywhere{-1000, -1000, 2000, 2000};
  EXPECT_EQ(PlaceHint(control, {200, 40}, Area{0, 0, 800, 600}, everywhere), (HintSpot{100, 129}));
}

TEST(HintPlace, OnAScreenThatDoesNotStartAtZero) {
  // A second monitor left of the first.
  const Area screen{-1024, 0, 0, 768};
  EXPECT_EQ(PlaceHint({-100, 100, -25, 125}, {200, 40}, screen, std::nullopt), (HintSpot{-204, 129}));
  EXPECT_EQ(PlaceHint({-1100, 100, -1000, 125}, {200, 40}, screen, std::nullopt), (HintSpot{-1020, 129}));
}

}  // namespace
}  // namespace magicshop::view
