/*
 * Tries the names between semicolons from left to right and says yes at the first whose display
 * string is filled in; only strings are compared, no connection is opened.
 */
#include "app/desktop/display_check.h"

namespace magicshop::desktop {

namespace {

bool PlatformAvailable(std::string_view platform, std::string_view display, std::string_view wayland_display) {
  const std::string_view name = platform.substr(0, platform.find(':'));
  if (name == "xcb") return !display.empty();
  // The prefix also covers variants such as wayland-egl.
  if (name.starts_with("wayland")) return !wayland_display.empty();
  // An empty entry, as after the semicolon in "xcb;", never counts.
  return !name.empty();
}

}  // namespace

bool DisplayAvailable(std::string_view platforms, std::string_view display, std::string_view wayland_display) {
  if (platforms.empty()) return !display.empty() || !wayland_display.empty();
  while (true) {
    const std::size_t end = platforms.find(';');
    if (PlatformAvailable(platforms.substr(0, end), display, wayland_display)) return true;
    if (end == std::string_view::npos) return false;
    platforms.remove_prefix(end + 1);
  }
}

}  // namespace magicshop::desktop
