#pragma once
// A front end for tests that draws nothing and keeps what a session asked it
// to show: the latest state of the title, each control, the focus and what a
// screen reader is told, and, unless turned off for a long play, every call in
// order. Text is measured at a fixed width per byte, so a label's box can be
// worked out by hand.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "view/session.h"

namespace magicshop::testing {

class RecordingScreen : public view::Screen {
 public:
  // MeasureText: every byte kByteWidth wide, every text kTextHeight high.
  static constexpr int kByteWidth = 7;
  static constexpr int kTextHeight = 15;

  struct Shown {
    std::size_t index;
    view::Box box;
    unsigned changes;  // view::Change bits
    std::string caption;
  };
  struct ErrorBox {
    std::string caption;
    std::string message;
  };

  // With `keep_calls` false only the latest state is kept: a whole game's
  // calls would not fit in memory.
  explicit RecordingScreen(bool keep_calls = true) : keep_calls_(keep_calls) {}

  void ShowTitle(const std::string& caption) override;
  void ShowControl(std::size_t index, const view::ControlFace& face, const view::Box& box, unsigned changes) override;
  void SetHeartbeat(int interval) override;
  void OpenErrorBox(const std::string& caption, const std::string& message) override;
  view::TextSize MeasureText(std::size_t index, const std::string& text) override;
  void ShowFocus(std::optional<std::size_t> index) override { focus = index; }
  void ShowAccessible(std::size_t index, const view::Accessible& accessible, unsigned changes) override;
  void ShowHint(std::size_t index, const std::string& hint) override;

  // The latest of each, as the front end would show it now; a default one
  // for a control never shown.
  const view::ControlFace& Face(std::size_t index) const;
  const view::Box& BoxOf(std::size_t index) const;
  const view::Accessible& AccessOf(std::size_t index) const;
  // The ShowControl calls for control `index`, in order, and their changes
  // put together.
  std::vector<Shown> ShownOf(std::size_t index) const;
  unsigned ChangesOf(std::size_t index) const;

  std::string title;
  std::optional<std::size_t> focus;
  long error_box_count = 0;
  std::map<std::size_t, std::string> hints;  // the last of each control
  long hints_shown = 0;

  // Every call in order (empty with `keep_calls` false); tests clear them to
  // look at one input.
  std::vector<std::string> titles;
  std::vector<Shown> shown;
  std::vector<int> heartbeats;
  std::vector<ErrorBox> error_boxes;
  std::vector<std::string> measured;                       // the texts MeasureText was given
  std::vector<std::pair<std::size_t, unsigned>> reported;  // ShowAccessible's index and AccessChange bits

 private:
  bool keep_calls_;
  std::vector<view::ControlFace> faces_;
  std::vector<view::Box> boxes_;
  std::vector<view::Accessible> access_;
};

}  // namespace magicshop::testing
