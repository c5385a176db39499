/*
 * Runs a table of platform lists and display variables through DisplayAvailable. One usable entry
 * is enough: xcb needs DISPLAY, wayland needs WAYLAND_DISPLAY, offscreen and minimal need neither,
 * and an empty list accepts either variable.
 */
#include "app/desktop/display_check.h"

#include <gtest/gtest.h>

namespace magicshop::desktop {
namespace {

struct DisplayCase {
  // Entries are separated by semicolons; what follows a colon, as in "xcb:nomitshm", does not
  // change the result.
  const char* platforms;
  const char* display;
  const char* wayland_display;
  bool available;
};

TEST(DisplayCheck, DependsOnThePlatformsWindowSystem) {
  const DisplayCase cases[] = {
      {"", "", "", false},
      {"", ":0", "", true},
      {"", "", "wayland-0", true},
      {"xcb", "", "wayland-0", false},
      {"xcb", ":99", "", true},
      {"xcb:nomitshm", ":99", "", true},
      {"wayland", ":0", "", false},
      {"wayland-egl", "", "wayland-1", true},
      {"wayland;xcb", ":0", "", true},  // Qt falls back to the next one
      {"wayland;xcb", "", "", false},
      {"offscreen", "", "", true},
      {"minimal", "", "", true},
      {"xcb;", "", "", false},
  };
  for (const DisplayCase& c : cases) {
    EXPECT_EQ(DisplayAvailable(c.platforms, c.display, c.wayland_display), c.available)
        << "platforms '" << c.platforms << "' DISPLAY '" << c.display << "' WAYLAND_DISPLAY '" << c.wayland_display
        << "'";
  }
}

}  // namespace
}  // namespace magicshop::desktop
