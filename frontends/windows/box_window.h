#pragma once
// The question and error boxes, drawn by the game itself rather than by
// MessageBox, whose buttons speak Windows' language: the buttons, the one
// with the focus and the one Esc presses are the view's (view/box_keys.h), in
// the game's language. The box never runs a loop of its own; the program's
// loop (RunMessages) hands it its keys, so the heartbeat ticks on under it.
#include <windows.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "view/box_keys.h"

namespace magicshop::win {

class BoxWindow {
 public:
  // Called once, with the button pressed, after the box has gone.
  using Closed = std::function<void(std::size_t button)>;
  // Opens the box over `owner`, which takes no input while it is open. `words`
  // are ButtonsOf(kind)'s, translated.
  BoxWindow(HWND owner, view::BoxKind kind, const std::wstring& caption, const std::wstring& text,
            const std::vector<std::wstring>& words, HFONT font, UINT dpi, Closed closed);
  ~BoxWindow();
  BoxWindow(const BoxWindow&) = delete;
  BoxWindow& operator=(const BoxWindow&) = delete;

  HWND Handle() const { return window_; }
  // The button pressed, once the box has gone.
  std::optional<std::size_t> Answer() const { return answer_; }

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void Press(std::size_t button);

  HWND owner_;
  HWND window_ = nullptr;
  std::vector<HWND> buttons_;
  const view::BoxButtons& keys_;
  std::optional<std::size_t> answer_;
  Closed closed_;
};

// A message for an open box (its keys: Tab, the arrows, Enter, Space, Esc):
// true when the box took it.
bool TakeBoxMessage(MSG& message);

// Gets and dispatches messages until `done` says so or the program is asked
// to end (then false, and the request is left for the outer loop).
// `take_key` sees each message first and may keep it.
bool RunMessages(const std::function<bool()>& done, const std::function<bool(const MSG&)>& take_key);

}  // namespace magicshop::win
