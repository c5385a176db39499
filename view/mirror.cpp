#include "view/mirror.h"

#include <algorithm>

#include "view/input.h"
#include "view/same_text.h"

namespace magicshop::view {

namespace {

const std::string* CaptionOf(const TControl& control) noexcept {
  switch (control.Kind) {
    case ControlKind::Label: return &static_cast<const TLabel&>(control).Caption.value();
    case ControlKind::Button: return &static_cast<const TButton&>(control).Caption.value();
    case ControlKind::Panel: return &static_cast<const TPanel&>(control).Caption.value();
    case ControlKind::RadioButton: return &static_cast<const TRadioButton&>(control).Caption.value();
    default: return nullptr;
  }
}

const std::vector<std::string>* ItemsOf(const TControl& control) noexcept {
  return control.Kind == ControlKind::ListBox ? &static_cast<const TListBox&>(control).Items.value() : nullptr;
}

// Everything but the caption and the lines, which are compared in place.
ControlFace SmallFaceOf(const TControl& control) {
  ControlFace face;
  face.box = ControlBox(control);
  face.enabled = control.Enabled;
  switch (control.Kind) {
    case ControlKind::RadioButton: face.checked = static_cast<const TRadioButton&>(control).Checked; break;
    case ControlKind::Image: face.picture = static_cast<const TImage&>(control).Picture.value(); break;
    case ControlKind::ListBox: face.selection = ShownSelection(static_cast<const TListBox&>(control)); break;
    case ControlKind::ProgressBar: {
      const auto& bar = static_cast<const TProgressBar&>(control);
      face.min = bar.Min;
      face.max = std::max(face.min, bar.Max.value());
      face.position = std::clamp(bar.Position.value(), face.min, face.max);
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
[[gnu::hot]] unsigned TakeSmallFace(const TControl& control, SmallFace& face) noexcept {
  unsigned changes = 0;
  Take(face.box, ControlBox(control), kBox, changes);
  Take(face.enabled, control.Enabled.value(), kEnabled, changes);
  switch (control.Kind) {
    case ControlKind::RadioButton:
      Take(face.checked, static_cast<const TRadioButton&>(control).Checked.value(), kChecked, changes);
      break;
    case ControlKind::Image:
      Take(face.picture, static_cast<const TImage&>(control).Picture.value(), kPicture, changes);
      break;
    case ControlKind::ListBox:
      Take(face.selection, ShownSelection(static_cast<const TListBox&>(control)), kSelection, changes);
      break;
    case ControlKind::ProgressBar: {
      const auto& bar = static_cast<const TProgressBar&>(control);
      const int min = bar.Min;
      const int max = std::max(min, bar.Max.value());
      const int position = std::clamp(bar.Position.value(), min, max);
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
    watched_.push_back(control != nullptr ? Watched{control, CaptionOf(*control), ItemsOf(*control)} : Watched{});
  }
  faces_.resize(watched_.size());
}

[[gnu::hot]] void Mirror::Refresh(std::vector<Update>& updates) {
  updates.clear();
  moved_ = first_;
  // The first call reads everything, whatever the readings.
  if (!walk_known_) {
    walk_.clear();
    for (std::size_t i = 0; i < watched_.size(); ++i) {
      if (watched_[i].control != nullptr && (first_ || watched_[i].reading != Reading::kNothing)) walk_.push_back(i);
    }
    walk_known_ = !first_;
  }
  for (const std::size_t i : walk_) {
    Watched& watched = watched_[i];
    // A control none of whose fields changed since the walk last read it
    // shows what it showed then: most of a tick's controls.
    const std::uint32_t count = watched.control->Changes.Value();
    if (!first_ && count == watched.count) continue;
    watched.count = count;
    unsigned changes = TakeSmallFace(*watched.control, faces_[i]);
    if (changes & kBox) moved_ = true;
    // Texts live apart from the controls, and reading every one at every tick
    // was most of a title tick's work. They are compared without a call that
    // could throw (each such call is a trip through JavaScript's exception
    // handling in the WebAssembly build) and copied only when they differ.
    if (first_ || watched.reading == Reading::kAll) changes |= TakeTexts(i);
    if (first_) changes = kEverything;
    if (changes != 0) updates.push_back({i, changes});
  }
  first_ = false;
}

[[gnu::hot]] unsigned Mirror::TextsChanged(std::size_t index) const noexcept {
  const Watched& watched = watched_[index];
  if (watched.control == nullptr) return 0;
  const ControlFace& kept = faces_[index];
  unsigned changes = 0;
  // A kind without a caption or lines shows them empty, as the first call reports.
  if (first_ || (watched.caption != nullptr && !SameText(kept.caption, *watched.caption))) changes |= kCaption;
  if (first_ || (watched.lines != nullptr && !SameLines(kept.items, *watched.lines))) changes |= kItems;
  return changes;
}

// Only what changed is copied: the shelf's lines are not copied on every tick.
[[gnu::hot]] unsigned Mirror::TakeTexts(std::size_t index) {
  const unsigned changes = TextsChanged(index);
  if (changes == 0) return 0;
  const Watched& watched = watched_[index];
  if ((changes & kCaption) && watched.caption != nullptr) faces_[index].caption = *watched.caption;
  if ((changes & kItems) && watched.lines != nullptr) faces_[index].items = *watched.lines;
  return changes;
}

unsigned Mirror::Read(std::size_t index, Reading reading) {
  Watched& watched = watched_[index];
  const Reading was = watched.reading;
  if (reading == was) return 0;
  watched.reading = reading;
  if ((was == Reading::kNothing) != (reading == Reading::kNothing)) walk_known_ = false;
  // Before the first Refresh nothing has been read, and that reads it all.
  if (first_ || watched.control == nullptr) return 0;
  unsigned changes = 0;
  if (was == Reading::kNothing) changes |= TakeSmallFace(*watched.control, faces_[index]);
  if (reading == Reading::kAll) changes |= TakeTexts(index);
  return changes;
}

[[gnu::hot]] bool Mirror::CaptionChanged() {
  if (caption_shown_ && caption_ == form_.Caption) return false;
  caption_shown_ = true;
  caption_ = form_.Caption;
  return true;
}

}  // namespace magicshop::view
