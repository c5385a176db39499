#pragma once
// Where the page draws a control's hint: the page measures, the view chooses
// the place (view/hint_place.h).
#include "view/session.h"

namespace magicshop::web {

// Puts the hint box of control `index`, `width` by `height` page pixels,
// beside its control and clear of the line a hint must not cover.
void PlaceHint(const view::Session& session, int index, double width, double height);

}  // namespace magicshop::web
