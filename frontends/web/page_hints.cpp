#include "frontends/web/page_hints.h"

#include <emscripten/emscripten.h>

#include <string>

// clang-format off
EM_JS(void, js_hint, (int index, const char* text), { Tooltip.set(index, UTF8ToString(text)); });
// clang-format on

namespace magicshop::web {

void PageHints(const view::Session& session) {
  for (std::size_t index = 0; index < session.ControlCount(); ++index) {
    const std::string hint = session.Tooltip(index);
    if (!hint.empty()) js_hint(static_cast<int>(index), hint.c_str());
  }
}

}  // namespace magicshop::web
