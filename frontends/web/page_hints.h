#pragma once
// The hints on the window's controls, handed to the page's Tooltip script
// (site/tooltip.js) once the elements exist.
#include "view/session.h"

namespace magicshop::web {

void PageHints(const view::Session& session);

}  // namespace magicshop::web
