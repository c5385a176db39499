#pragma once
// Whether the window system Qt is about to use can be reached, asked before
// the application object exists: Qt aborts when it finds no display.
#include <string_view>

namespace magicshop::desktop {

// `platforms` is the -platform argument or else QT_QPA_PLATFORM ("" when
// neither is given): one or more names separated by ';', each optionally
// followed by ':' and options. xcb needs DISPLAY, wayland needs
// WAYLAND_DISPLAY; with no choice Qt takes whichever the session has. Other
// platforms (offscreen, minimal, eglfs and the like) need neither.
bool DisplayAvailable(std::string_view platforms, std::string_view display, std::string_view wayland_display);

}  // namespace magicshop::desktop
