#pragma once
// What the player set around the game (view/comfort.h), kept between runs in
// the desktop's settings file: on Linux $XDG_CONFIG_HOME/magicshop/magicshop.conf.
#include "view/comfort.h"

namespace magicshop::qt {

// The program's name, which also names its settings file's folder and file.
inline constexpr char kProgramName[] = "magicshop";

// As kept, or the defaults for anything never kept or unreadable.
view::Comfort ReadComfort();
void KeepComfort(const view::Comfort& comfort);

}  // namespace magicshop::qt
