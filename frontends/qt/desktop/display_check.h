#pragma once
// Whether the window system Qt is about to use can be reached, asked before
// the application object exists: Qt aborts when it finds no display.
#include <string_view>

namespace magicshop::desktop {

enum class DisplayNeed {
  kNone,     // no window system Qt could use is named by the environment
  kX11Only,  // only X11 could be used: the X server must answer
  kOther,    // Wayland, or a platform that needs no display (offscreen, minimal, eglfs, ...)
};

// `platforms` is the -platform argument or else QT_QPA_PLATFORM ("" when
// neither is given): one or more names separated by ';', each optionally
// followed by ':' and options, tried in order. xcb needs DISPLAY, wayland
// needs WAYLAND_DISPLAY; with no choice Qt takes whichever the session has.
DisplayNeed NeededDisplay(std::string_view platforms, std::string_view display, std::string_view wayland_display);

// Whether the X server named by `display` accepts a connection, asked the way
// Qt's X11 platform connects (libxcb, loaded only for this). True when libxcb
// is not there to ask: then Qt has no X11 platform either.
bool XServerAnswers(const char* display);

}  // namespace magicshop::desktop
