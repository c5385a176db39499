/*
 * Works out from the platform list and the session's variables which display Qt would need, and
 * can test an X server by connecting to it. The decision only inspects strings; the test loads
 * libxcb at run time, so the program does not have to link to it.
 */
#include "frontends/qt/desktop/display_check.h"

#include <dlfcn.h>

// libxcb's connection, by its own name, so the calls below have its types.
struct xcb_connection_t;

namespace magicshop::desktop {

namespace {

enum class Usable { kNo, kX11, kOther };

Usable PlatformUsable(std::string_view platform, std::string_view display, std::string_view wayland_display) {
  // Options are dropped: "xcb:option" gives "xcb". Without a colon the whole text is the name.
  const std::string_view name = platform.substr(0, platform.find(':'));
  if (name == "xcb") return display.empty() ? Usable::kNo : Usable::kX11;
  if (name.starts_with("wayland")) return wayland_display.empty() ? Usable::kNo : Usable::kOther;
  return name.empty() ? Usable::kNo : Usable::kOther;
}

}  // namespace

DisplayNeed NeededDisplay(std::string_view platforms, std::string_view display, std::string_view wayland_display) {
  if (platforms.empty()) platforms = "wayland;xcb";
  bool x11 = false;
  while (true) {
    const std::size_t end = platforms.find(';');
    switch (PlatformUsable(platforms.substr(0, end), display, wayland_display)) {
      // One usable platform besides X11 settles the answer, whatever its place in the list. With
      // "wayland;xcb", both variables set give kOther, and DISPLAY alone gives kX11Only.
      case Usable::kOther:
        return DisplayNeed::kOther;
      case Usable::kX11:
        x11 = true;
        break;
      case Usable::kNo:
        break;
    }
    if (end == std::string_view::npos) break;
    platforms.remove_prefix(end + 1);
  }
  return x11 ? DisplayNeed::kX11Only : DisplayNeed::kNone;
}

bool XServerAnswers(const char* display) {
  using Connect = xcb_connection_t* (*)(const char*, int*);
  using HasError = int (*)(xcb_connection_t*);
  using Disconnect = void (*)(xcb_connection_t*);

  void* xcb = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
  if (xcb == nullptr) return true;
  const auto connect = reinterpret_cast<Connect>(::dlsym(xcb, "xcb_connect"));
  const auto has_error = reinterpret_cast<HasError>(::dlsym(xcb, "xcb_connection_has_error"));
  const auto disconnect = reinterpret_cast<Disconnect>(::dlsym(xcb, "xcb_disconnect"));
  bool answers = true;
  if (connect != nullptr && has_error != nullptr && disconnect != nullptr) {
    xcb_connection_t* connection = connect(display, nullptr);
    // xcb_connect returns an object even when it fails, so the error must be asked for, and the
    // object released either way.
    answers = has_error(connection) == 0;
    disconnect(connection);
  }
  ::dlclose(xcb);
  return answers;
}

}  // namespace magicshop::desktop
