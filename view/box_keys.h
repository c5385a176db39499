#pragma once
// The question's and the error box's buttons and keys, for every front end,
// which draws the box itself: the buttons left to right, the one that has the
// focus when the box opens, and the one Esc (or closing the box) presses.
// Enter and Space press the button that has the focus; Tab and the arrows
// move the focus between the buttons as the toolkit's own do.
#include <cstddef>
#include <span>
#include <string_view>

namespace magicshop::view {

enum class BoxKind { Question, Error };

struct BoxButtons {
  std::span<const std::string_view> words;  // in the game's language; translated as the window's texts are
  std::size_t focused;  // has the focus when the box opens
  std::size_t escape;   // what Esc and closing the box press
};

const BoxButtons& ButtonsOf(BoxKind kind);

// The question's answer is yes when this button was pressed.
inline constexpr std::size_t kYesButton = 0;

}  // namespace magicshop::view
