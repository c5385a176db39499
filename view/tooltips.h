#pragma once
// The hint each control a player can use shows on hover (or a long press on a
// touch screen): what it does and, where a rule charges, what it costs. The
// amounts come from the rules' own tables, so a hint cannot name another fee
// than the one taken. Written once here for every front end.
#include <string>
#include <string_view>
#include <vector>

namespace magicshop::view {

struct Hint {
  std::string_view control;  // the control's name in the window's definition
  // In the game's language, with "%d" (an amount) and "%s" (a word) where the
  // values go; this text is also the key of its line in a translation catalogue.
  std::string_view text;
  std::vector<std::string> values;  // in the order of the placeholders
  // The text on a touch screen, where a tap takes the mouse's place and no
  // key is at hand; empty where `text` says it already.
  std::string_view touch = {};
};

// Every hint, one row per control that has one.
const std::vector<Hint>& Hints();

// `text` with each "%d" or "%s" replaced by the next value; a placeholder
// without a value is left as it is.
std::string FillIn(std::string_view text, const std::vector<std::string>& values);

// The filled-in hint of a control, or empty when it has none.
std::string HintOf(std::string_view control);

}  // namespace magicshop::view
