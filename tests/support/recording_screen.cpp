/*
 * Turns a session's screen calls into plain data that a test can read back. Per-control state sits
 * in vectors indexed by control, which grow on writing and are only looked up on reading. The call
 * logs are filled only while keep_calls_ is set, and ShownOf and ChangesOf work from such a log,
 * so without it they find nothing.
 */
#include "tests/support/recording_screen.h"

namespace magicshop::testing {

namespace {

// The entry for `index`, made (with everything before it) on first use.
template <typename T>
T& At(std::vector<T>& entries, std::size_t index) {
  // Index 3 on an empty vector makes four entries, the first three default ones. Growing can move
  // the entries, so a reference from Face, BoxOf or AccessOf may not outlive the next new control.
  if (entries.size() <= index) entries.resize(index + 1);
  return entries[index];
}

template <typename T>
const T& AtOrDefault(const std::vector<T>& entries, std::size_t index) {
  // Static because callers get a reference to it after this function has returned.
  static const T none{};
  return index < entries.size() ? entries[index] : none;
}

}  // namespace

void RecordingScreen::ShowTitle(const std::string& caption) {
  title = caption;
  if (keep_calls_) titles.push_back(caption);
}

void RecordingScreen::ShowControl(std::size_t index, const view::ControlFace& face, const view::Box& box,
                                  unsigned changes) {
  At(faces_, index) = face;
  At(boxes_, index) = box;
  if (keep_calls_) shown.push_back({index, box, changes, face.caption});
}

void RecordingScreen::SetHeartbeat(int interval) {
  if (keep_calls_) heartbeats.push_back(interval);
}

void RecordingScreen::OpenErrorBox(const std::string& caption, const std::string& message) {
  // Counted outside the condition, so error boxes are noticed even when their texts are not kept.
  ++error_box_count;
  if (keep_calls_) error_boxes.push_back({caption, message});
}

view::TextSize RecordingScreen::MeasureText(std::size_t, const std::string& text) {
  if (keep_calls_) measured.push_back(text);
  // Bytes, not characters: "abc" is 21 wide, and so is one character of three UTF-8 bytes.
  return {static_cast<int>(text.size()) * kByteWidth, kTextHeight};
}

void RecordingScreen::ShowAccessible(std::size_t index, const view::Accessible& accessible, unsigned changes) {
  At(access_, index) = accessible;
  if (keep_calls_) reported.emplace_back(index, changes);
}

void RecordingScreen::ShowHint(std::size_t index, const std::string& hint) {
  hints[index] = hint;
  ++hints_shown;
}

const view::ControlFace& RecordingScreen::Face(std::size_t index) const { return AtOrDefault(faces_, index); }

const view::Box& RecordingScreen::BoxOf(std::size_t index) const { return AtOrDefault(boxes_, index); }

const view::Accessible& RecordingScreen::AccessOf(std::size_t index) const { return AtOrDefault(access_, index); }

std::vector<RecordingScreen::Shown> RecordingScreen::ShownOf(std::size_t index) const {
  std::vector<Shown> found;
  for (const Shown& call : shown) {
    if (call.index == index) found.push_back(call);
  }
  return found;
}

unsigned RecordingScreen::ChangesOf(std::size_t index) const {
  unsigned changes = 0;
  for (const Shown& call : shown) {
    // A bit is set if at least one of the control's calls had it.
    if (call.index == index) changes |= call.changes;
  }
  return changes;
}

}  // namespace magicshop::testing
