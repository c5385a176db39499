#pragma once
// The error box, one at a time, in every front end. A failure in a handler ends
// that handler; its message is shown in a box only after the handler has
// returned, so the heartbeat keeps ticking under the box. While a box is open
// (or waiting to open), a later error opens no second box: it is written to the
// log, one line each, and the game goes on.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/form/form1.h"

namespace magicshop::view {

class ErrorBoxes {
 public:
  using LogLine = std::function<void(std::string_view line)>;
  // Without a log, lines go to standard error.
  explicit ErrorBoxes(LogLine log = {});

  // Runs one handler of the game; a failure of the platform (or anything else
  // thrown) ends it and is reported.
  void Run(TForm1& form, void (TForm1::*handler)());

  // An error for the player, from a failed handler or from a rule that shows
  // one itself.
  void Report(std::string_view message);

  // The message of the box to open now, if one waits and none is open; from
  // here the box counts as open until BoxClosed.
  std::optional<std::string> NextBox();
  void BoxClosed();
  bool BoxOpen() const { return open_; }

 private:
  LogLine log_;
  std::optional<std::string> waiting_;
  bool open_ = false;
};

}  // namespace magicshop::view
