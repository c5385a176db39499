/*
 * Joins a box's button words, translated when there is a session, into one newline-separated
 * string and passes on which button has the focus and which Esc presses.
 */
#include "frontends/web/page_boxes.h"

namespace magicshop::web {

PageBoxButtons BoxButtonsFor(view::BoxKind kind, const view::Session* session) {
  const view::BoxButtons& buttons = view::ButtonsOf(kind);
  PageBoxButtons page;
  for (std::string_view word : buttons.words) {
    // Only between words, so no empty button appears.
    if (!page.words.empty()) page.words += '\n';
    page.words += session != nullptr ? session->Translate(word) : std::string(word);
  }
  page.focused = static_cast<int>(buttons.focused);
  page.escape = static_cast<int>(buttons.escape);
  return page;
}

}  // namespace magicshop::web
