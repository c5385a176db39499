#include "view/mirror.h"

#include <algorithm>

#include "view/input.h"

namespace magicshop::view {

namespace {

const std::string kNoCaption;
const std::vector<std::string> kNoItems;

const std::string& CaptionOf(const TControl& control) {
  switch (control.Kind) {
    case ControlKind::Label: return static_cast<const TLabel&>(control).Caption;
    case ControlKind::Button: return static_cast<const TButton&>(control).Caption;
    case ControlKind::Panel: return static_cast<const TPanel&>(control).Caption;
    case ControlKind::RadioButton: return static_cast<const TRadioButton&>(control).Caption;
    default: return kNoCaption;
  }
}

const std::vector<std::string>& ItemsOf(const TControl& control) {
  return control.Kind == ControlKind::ListBox ? static_cast<const TListBox&>(control).Items : kNoItems;
}

// Everything but the caption and the lines, which are compared in place.
ControlFace SmallFaceOf(const TControl& control) {
  ControlFace face;
  face.box = ControlBox(control);
  face.enabled = control.Enabled;
  switch (control.Kind) {
    case ControlKind::RadioButton: face.checked = static_cast<const TRadioButton&>(control).Checked; break;
    case ControlKind::Image: face.picture = static_cast<const TImage&>(control).Picture; break;
    case ControlKind::ListBox: face.selection = ShownSelection(static_cast<const TListBox&>(control)); break;
    case ControlKind::ProgressBar: {
      const auto& bar = static_cast<const TProgressBar&>(control);
      face.min = bar.Min;
      face.max = std::max(bar.Min, bar.Max);
      face.position = std::clamp(bar.Position, face.min, face.max);
      break;
    }
    case ControlKind::Timer: {
      const auto& timer = static_cast<const TTimer&>(control);
      face.interval = timer.Enabled && timer.Interval > 0 ? timer.Interval : 0;
      break;
    }
    default: break;
  }
  return face;
}

unsigned Compare(const ControlFace& was, const ControlFace& now) {
  unsigned changes = 0;
  if (was.box != now.box) changes |= kBox;
  if (was.enabled != now.enabled) changes |= kEnabled;
  if (was.checked != now.checked) changes |= kChecked;
  if (was.selection != now.selection) changes |= kSelection;
  if (was.min != now.min || was.max != now.max || was.position != now.position) changes |= kProgress;
  if (was.picture != now.picture) changes |= kPicture;
  if (was.interval != now.interval) changes |= kInterval;
  return changes;
}

}  // namespace

ControlFace FaceOf(const TControl& control) {
  ControlFace face = SmallFaceOf(control);
  face.caption = CaptionOf(control);
  face.items = ItemsOf(control);
  return face;
}

Mirror::Mirror(const TForm1& form) : form_(form), definitions_(&WindowControls()) {
  for (const ControlDefinition& definition : *definitions_) {
    controls_.push_back(form.FindControl(definition.name));
  }
  faces_.resize(controls_.size());
}

std::vector<Mirror::Update> Mirror::Refresh() {
  std::vector<Update> updates;
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (controls_[i] == nullptr) continue;
    const TControl& control = *controls_[i];
    ControlFace& kept = faces_[i];
    ControlFace now = SmallFaceOf(control);
    unsigned changes = first_ ? kEverything : Compare(kept, now);
    // Only what changed is copied: the shelf's lines are not copied on every tick.
    const std::string& caption = CaptionOf(control);
    if (first_ || kept.caption != caption) {
      changes |= kCaption;
      kept.caption = caption;
    }
    const std::vector<std::string>& items = ItemsOf(control);
    if (first_ || kept.items != items) {
      changes |= kItems;
      kept.items = items;
    }
    if (changes == 0) continue;
    now.caption = std::move(kept.caption);
    now.items = std::move(kept.items);
    kept = std::move(now);
    updates.push_back({i, changes});
  }
  first_ = false;
  return updates;
}

bool Mirror::CaptionChanged() {
  if (caption_shown_ && caption_ == form_.Caption) return false;
  caption_shown_ = true;
  caption_ = form_.Caption;
  return true;
}

}  // namespace magicshop::view
