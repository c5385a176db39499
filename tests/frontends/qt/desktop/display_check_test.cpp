/*
 * Checks which display a platform list can count on: kX11Only when xcb is the one usable entry,
 * kOther as soon as some entry works without X, kNone when no entry has what it needs. A second
 * test asks XServerAnswers about displays that cannot be reached.
 */
#include "frontends/qt/desktop/display_check.h"

#include <gtest/gtest.h>

namespace magicshop::desktop {
namespace {

struct DisplayCase {
  const char* platforms;
  const char* display;
  const char* wayland_display;
  DisplayNeed need;
};

TEST(NeededDisplay, FollowsThePlatformsQtWouldTry) {
  constexpr auto kNone = DisplayNeed::kNone;
  constexpr auto kX11 = DisplayNeed::kX11Only;
  constexpr auto kOther = DisplayNeed::kOther;
  // Order does not decide: "xcb;offscreen" with DISPLAY ":0" gives kOther although xcb comes
  // first.
  const DisplayCase cases[] = {
      {"", "", "", kNone},
      {"", ":0", "", kX11},
      {"", "", "wayland-0", kOther},
      {"", ":0", "wayland-0", kOther},
      {"xcb", "", "wayland-0", kNone},
      {"xcb", ":99", "", kX11},
      {"xcb:nomitshm", ":99", "", kX11},
      {"wayland", ":0", "", kNone},
      {"wayland-egl", "", "wayland-1", kOther},
      {"wayland;xcb", ":0", "", kX11},  // Qt falls back to the next one
      {"xcb;offscreen", ":0", "", kOther},
      {"wayland;xcb", "", "", kNone},
      {"offscreen", "", "", kOther},
      {"minimal", "", "", kOther},
      {"xcb;", "", "", kNone},
  };
  for (const DisplayCase& c : cases) {
    EXPECT_EQ(NeededDisplay(c.platforms, c.display, c.wayland_display), c.need)
        << "platforms '" << c.platforms << "' DISPLAY '" << c.display << "' WAYLAND_DISPLAY '" << c.wayland_display
        << "'";
  }
}

TEST(XServerAnswers, NotForADisplayNoServerHas) {
  // This name has the form of a local display, the next has no display number at all.
  EXPECT_FALSE(XServerAnswers(":987654"));
  EXPECT_FALSE(XServerAnswers("not a display"));
}

}  // namespace
}  // namespace magicshop::desktop
