#pragma once
// The question's and the error box's buttons as the page gets them: the
// view's (view/box_keys.h), in the session's language (as they are without one).
#include "frontends/web/page_calls.h"
#include "view/box_keys.h"
#include "view/session.h"

namespace magicshop::web {

PageBoxButtons BoxButtonsFor(view::BoxKind kind, const view::Session* session);

}  // namespace magicshop::web
