#include "frontends/qt/window/font_config_preload.h"

#include <fontconfig/fontconfig.h>

namespace magicshop::qt {

// FcInit is safe to race with Qt's own call: whichever finishes second finds
// the configuration already in place.
FontConfigPreload::FontConfigPreload() : thread_([] { FcInit(); }) {}

FontConfigPreload::~FontConfigPreload() { thread_.join(); }

}  // namespace magicshop::qt
