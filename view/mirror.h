#pragma once
// What changed in the model since a front end last showed it. After every
// event a front end asks for the changes and touches only those properties of
// its widgets or elements, so an idle tick that changes one label costs one
// label.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/form/form1.h"
#include "view/layout.h"
#include "game/form/window_definition.h"

namespace magicshop::view {

// The properties of one control that a front end shows, but for its texts.
// Copying them cannot throw.
struct SmallFace {
  Box box;  // the model's place and size; Width 0 hides
  bool enabled = true;
  bool checked = false;
  int selection = -1;  // ShownSelection
  int min = 0;
  int max = 0;
  int position = 0;  // clamped into min..max, as a bar can show it
  std::shared_ptr<const Picture> picture;
  int interval = 0;  // the timer's; 0 when it is stopped
};

// All the properties of one control that a front end shows.
struct ControlFace : SmallFace {
  std::string caption;  // labels, buttons, panels, radio buttons
  std::vector<std::string> items;
};

// Bits of Update::changes.
enum Change : unsigned {
  kBox = 1u << 0,
  kEnabled = 1u << 1,
  kCaption = 1u << 2,
  kChecked = 1u << 3,
  kItems = 1u << 4,
  kSelection = 1u << 5,
  kProgress = 1u << 6,
  kPicture = 1u << 7,
  kInterval = 1u << 8,
  kEverything = (1u << 9) - 1,
};

// How much of a control the walk reads at each Refresh. A control read less
// than in full keeps the face it had when last read, until Read catches it up.
enum class Reading : std::uint8_t {
  kAll,
  kPlaceAndState,  // it cannot be seen: its caption and lines wait
  kNothing,        // out of sight because of other controls: nothing it holds shows
};

class Mirror {
 public:
  // Walks the window's control table over `form`'s controls.
  explicit Mirror(const TForm1& form);

  struct Update {
    std::size_t index;  // into WindowControls() and Faces()
    unsigned changes;
  };

  // Puts into `updates` the controls whose face changed since the last call,
  // in definition order, and remembers the faces from now on; of each control
  // only what its Reading says. The first call reads and reports everything.
  void Refresh(std::vector<Update>& updates);
  // Whether the last Refresh found the place or size of a control it read
  // changed, which is all that can cover or uncover a control.
  bool Moved() const { return moved_; }
  // Control `index` is read as `reading` says from the next Refresh on. What
  // that reads more of than before is compared with the model now and taken:
  // the Change bits of what differed.
  unsigned Read(std::size_t index, Reading reading);
  // True once after the window's caption changed (and at the first call).
  bool CaptionChanged();

  const std::vector<ControlFace>& Faces() const { return faces_; }
  const ControlDefinition& Definition(std::size_t index) const { return (*definitions_)[index]; }
  const TControl& Control(std::size_t index) const { return *watched_[index].control; }

 private:
  // kCaption and kItems for the texts of control `index` that differ from
  // those taken last.
  unsigned TextsChanged(std::size_t index) const noexcept;
  // The same, and takes the texts that differ.
  unsigned TakeTexts(std::size_t index);

  const TForm1& form_;
  const std::vector<ControlDefinition>* definitions_;
  // Each control in the model, with its caption and lines (null for a kind
  // without them, found once, since the walk compares them at every tick) and
  // how much of it the walk reads: side by side, as the walk takes them.
  struct Watched {
    const TControl* control = nullptr;
    const std::string* caption = nullptr;
    const std::vector<std::string>* lines = nullptr;
    Reading reading = Reading::kAll;
    // The control's change count when the walk last read it. What the walk
    // did not read then (texts under kPlaceAndState) Read catches up.
    std::uint32_t count = 0;
  };
  std::vector<Watched> watched_;
  std::vector<ControlFace> faces_;
  // The controls a Refresh reads, in definition order: on the title, only the
  // title's own, not the whole shop under its cover. Found again after a
  // reading changed.
  std::vector<std::size_t> walk_;
  bool walk_known_ = false;
  bool first_ = true;
  bool moved_ = false;
  std::string caption_;
  bool caption_shown_ = false;
};

// The face a control shows now.
ControlFace FaceOf(const TControl& control);

}  // namespace magicshop::view
