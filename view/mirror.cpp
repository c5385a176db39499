#include "view/mirror.h"

#include <algorithm>

#include "view/input.h"
#include "view/same_text.h"

namespace magicshop::view {

namespace {

const std::string* CaptionOf(const TControl& control) noexcept {
  switch (control.Kind) {
    case ControlKind::Label: return &static_cast<const TLabel&>(control).Caption;
    case ControlKind::Button: return &static_cast<const TButton&>(control).Caption;
    case ControlKind::Panel: return &static_cast<const TPanel&>(control).Caption;
    case ControlKind::RadioButton: return &static_cast<const TRadioButton&>(control).Caption;
    default: return nullptr;
  }
}

const std::vector<std::string>* ItemsOf(const TControl& control) noexcept {
  return control.Kind == ControlKind::ListBox ? &static_cast<const TListBox&>(control).Items : nullptr;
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

// Takes `now` into `kept` when they differ, and says so in `changes`.
template <typename T>
void Take(T& kept, const T& now, unsigned bit, unsigned& changes) noexcept {
  if (kept == now) return;
  kept = now;
  changes |= bit;
}

// Brings the small fields of `face` (all but the caption and the lines) up to
// `control`'s, comparing in place: an unchanged control costs no copy, no
// allocation and no reference count. Nothing here throws, and saying so spares
// the WebAssembly build a trip through JavaScript's exception handling per call.
unsigned TakeSmallFace(const TControl& control, SmallFace& face) noexcept {
  unsigned changes = 0;
  Take(face.box, ControlBox(control), kBox, changes);
  Take(face.enabled, control.Enabled, kEnabled, changes);
  switch (control.Kind) {
    case ControlKind::RadioButton:
      Take(face.checked, static_cast<const TRadioButton&>(control).Checked, kChecked, changes);
      break;
    case ControlKind::Image: Take(face.picture, static_cast<const TImage&>(control).Picture, kPicture, changes); break;
    case ControlKind::ListBox:
      Take(face.selection, ShownSelection(static_cast<const TListBox&>(control)), kSelection, changes);
      break;
    case ControlKind::ProgressBar: {
      const auto& bar = static_cast<const TProgressBar&>(control);
      const int max = std::max(bar.Min, bar.Max);
      const int position = std::clamp(bar.Position, bar.Min, max);
      if (face.min != bar.Min || face.max != max || face.position != position) {
        face.min = bar.Min;
        face.max = max;
        face.position = position;
        changes |= kProgress;
      }
      break;
    }
    case ControlKind::Timer: {
      const auto& timer = static_cast<const TTimer&>(control);
      Take(face.interval, timer.Enabled && timer.Interval > 0 ? timer.Interval : 0, kInterval, changes);
      break;
    }
    default: break;
  }
  return changes;
}

}  // namespace

ControlFace FaceOf(const TControl& control) {
  ControlFace face = SmallFaceOf(control);
  if (const std::string* caption = CaptionOf(control)) face.caption = *caption;
  if (const std::vector<std::string>* items = ItemsOf(control)) face.items = *items;
  return face;
}

Mirror::Mirror(const TForm1& form) : form_(form), definitions_(&WindowControls()) {
  for (const ControlDefinition& definition : *definitions_) {
    const TControl* control = form.FindControl(definition.name);
    controls_.push_back(control);
    captions_.push_back(control != nullptr ? CaptionOf(*control) : nullptr);
    lines_.push_back(control != nullptr ? ItemsOf(*control) : nullptr);
  }
  faces_.resize(controls_.size());
}

void Mirror::Refresh(std::vector<Update>& updates, const std::vector<std::uint8_t>* unseen) {
  updates.clear();
  moved_ = first_;
  const bool skip_unseen = !first_ && unseen != nullptr && unseen->size() == controls_.size();
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (controls_[i] == nullptr) continue;
    unsigned changes = TakeSmallFace(*controls_[i], faces_[i]);
    if (changes & kBox) moved_ = true;
    // Texts live apart from the controls, and reading every one at every tick
    // was most of a title tick's work. They are compared without a call that
    // could throw (each such call is a trip through JavaScript's exception
    // handling in the WebAssembly build) and copied only when they differ.
    if (!skip_unseen || (*unseen)[i] == 0) {
      const unsigned texts = TextsChanged(i);
      if (texts != 0) CopyTexts(i, texts);
      changes |= texts;
    }
    if (first_) changes = kEverything;
    if (changes != 0) updates.push_back({i, changes});
  }
  first_ = false;
}

unsigned Mirror::TextsChanged(std::size_t index) const noexcept {
  if (controls_[index] == nullptr) return 0;
  const ControlFace& kept = faces_[index];
  unsigned changes = 0;
  // A kind without a caption or lines shows them empty, as the first call reports.
  if (first_ || (captions_[index] != nullptr && !SameText(kept.caption, *captions_[index]))) changes |= kCaption;
  if (first_ || (lines_[index] != nullptr && !SameLines(kept.items, *lines_[index]))) changes |= kItems;
  return changes;
}

// Only what changed is copied: the shelf's lines are not copied on every tick.
void Mirror::CopyTexts(std::size_t index, unsigned changes) {
  if ((changes & kCaption) && captions_[index] != nullptr) faces_[index].caption = *captions_[index];
  if ((changes & kItems) && lines_[index] != nullptr) faces_[index].items = *lines_[index];
}

unsigned Mirror::TakeTexts(std::size_t index) {
  const unsigned changes = TextsChanged(index);
  CopyTexts(index, changes);
  return changes;
}

bool Mirror::CaptionChanged() {
  if (caption_shown_ && caption_ == form_.Caption) return false;
  caption_shown_ = true;
  caption_ = form_.Caption;
  return true;
}

}  // namespace magicshop::view
