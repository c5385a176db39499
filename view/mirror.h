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

class Mirror {
 public:
  // Walks the window's control table over `form`'s controls.
  explicit Mirror(const TForm1& form);

  struct Update {
    std::size_t index;  // into WindowControls() and Faces()
    unsigned changes;
  };

  // Puts into `updates` the controls whose face changed since the last call,
  // in definition order, and remembers the faces from now on. The first call
  // reports everything.
  // The caption and lines of a control marked in `unseen` (by index, nonzero)
  // are left as they were taken last, unread: TakeTexts compares them once
  // the control can be seen.
  void Refresh(std::vector<Update>& updates, const std::vector<std::uint8_t>* unseen = nullptr);
  // Whether the last Refresh found some control's place or size changed, which
  // is all that can cover or uncover a control.
  bool Moved() const { return moved_; }
  // Compares control `index`'s caption and lines with the model's and takes
  // them; kCaption and kItems for what differed.
  unsigned TakeTexts(std::size_t index);
  // True once after the window's caption changed (and at the first call).
  bool CaptionChanged();

  const std::vector<ControlFace>& Faces() const { return faces_; }
  const ControlDefinition& Definition(std::size_t index) const { return (*definitions_)[index]; }
  const TControl& Control(std::size_t index) const { return *controls_[index]; }

 private:
  // kCaption and kItems for the texts of control `index` that differ from
  // those taken last; and the copy of those.
  unsigned TextsChanged(std::size_t index) const noexcept;
  void CopyTexts(std::size_t index, unsigned changes);

  const TForm1& form_;
  const std::vector<ControlDefinition>* definitions_;
  std::vector<const TControl*> controls_;
  // Each control's caption and lines in the model, null for a kind without
  // them: found once, since the walk compares them at every tick.
  std::vector<const std::string*> captions_;
  std::vector<const std::vector<std::string>*> lines_;
  std::vector<ControlFace> faces_;
  bool first_ = true;
  bool moved_ = false;
  std::string caption_;
  bool caption_shown_ = false;
};

// The face a control shows now.
ControlFace FaceOf(const TControl& control);

}  // namespace magicshop::view
