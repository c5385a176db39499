#include "view/session.h"

#include "game/save/save_import.h"
#include "view/input.h"
#include "view/tooltips.h"

namespace magicshop::view {

Session::Session(Platform& platform, ErrorBoxes::LogLine log)
    : form_(std::make_unique<TForm1>(platform)), mirror_(*form_), errors_(std::move(log)) {
  const std::vector<ControlDefinition>& definitions = WindowControls();
  parents_.resize(definitions.size());
  boxes_.resize(definitions.size());
  measured_.resize(definitions.size());
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    if (!definitions[i].parent.empty()) parents_[i] = IndexOf(definitions[i].parent);
    if (definitions[i].kind == ControlKind::Timer) tick_ = definitions[i].onEvent;
  }
}

void Session::Attach(Screen& screen) {
  screen_ = &screen;
  Show();
  OpenWaitingBox();
}

std::optional<std::size_t> Session::IndexOf(std::string_view name) const {
  const std::vector<ControlDefinition>& definitions = WindowControls();
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    if (definitions[i].name == name) return i;
  }
  return std::nullopt;
}

std::string Session::Tooltip(std::size_t index) const {
  return index < ControlCount() ? HintOf(Definition(index).name) : std::string();
}

bool Session::Usable(std::size_t index) const {
  // A control inside a hidden or disabled panel takes no input either.
  for (std::optional<std::size_t> at = index; at; at = parents_[*at]) {
    const TControl& control = mirror_.Control(*at);
    if (control.Width <= 0 || !control.Enabled) return false;
  }
  return true;
}

TListBox* Session::UsableList(std::size_t index) {
  if (index >= ControlCount() || Definition(index).kind != ControlKind::ListBox || !Usable(index)) return nullptr;
  return &static_cast<TListBox&>(Definition(index).get(*form_));
}

void Session::Click(std::size_t index) {
  if (index >= ControlCount() || !Usable(index)) return;
  const ControlDefinition& definition = Definition(index);
  TControl& control = definition.get(*form_);
  if (control.Kind == ControlKind::RadioButton) {
    if (!CheckRadioButton(*form_, static_cast<TRadioButton&>(control))) return;
  } else if (control.Kind != ControlKind::Button) {
    return;
  }
  Run(definition.onEvent);
}

void Session::ClickLine(std::size_t index, int row) {
  TListBox* list = UsableList(index);
  if (list == nullptr) return;
  view::ClickLine(*list, row);
  Show();
}

void Session::DoubleClickLine(std::size_t index, int row) {
  TListBox* list = UsableList(index);
  if (list == nullptr) return;
  // The first click of the two selects the line; below the last line the
  // selection stays and the handler takes that.
  view::ClickLine(*list, row);
  Run(Definition(index).onEvent);
}

void Session::Tick() { Run(tick_); }

void Session::Run(void (TForm1::*handler)()) {
  ++running_;
  errors_.Run(*form_, handler);
  --running_;
  // What the handler did before a failure stays done and shows behind the box.
  Show();
  OpenWaitingBox();
}

bool Session::Import(std::span<const std::uint8_t> bytes) {
  ++running_;
  const bool kept = ImportSaveFile(*form_, bytes);
  --running_;
  Show();
  OpenWaitingBox();
  return kept;
}

void Session::ErrorBoxClosed() {
  errors_.BoxClosed();
  OpenWaitingBox();
}

void Session::Report(std::string_view message) {
  errors_.Report(message);
  if (running_ == 0) OpenWaitingBox();
}

void Session::OpenWaitingBox() {
  if (screen_ == nullptr) return;
  if (const std::optional<std::string> message = errors_.NextBox()) screen_->OpenErrorBox(form_->Caption, *message);
}

void Session::Show() {
  if (screen_ == nullptr) return;
  if (mirror_.CaptionChanged()) screen_->ShowTitle(form_->Caption);
  for (const Mirror::Update& update : mirror_.Refresh()) ShowControl(update.index, update.changes);
}

void Session::FontsChanged() {
  if (screen_ == nullptr) return;
  for (std::size_t i = 0; i < ControlCount(); ++i) {
    if (Definition(i).kind != ControlKind::Label) continue;
    const Box box = PlaceOf(i, true);
    if (box == boxes_[i]) continue;
    boxes_[i] = box;
    screen_->ShowControl(i, Face(i), box, kBox);
  }
}

Box Session::PlaceOf(std::size_t index, bool measure) {
  const TControl& control = mirror_.Control(index);
  const ControlFace& face = Face(index);
  switch (control.Kind) {
    case ControlKind::Label:
      if (measure) measured_[index] = screen_->MeasureText(index, face.caption);
      if (face.box.width <= 0) return face.box;  // Width 0 hides, whatever the caption
      return LabelBox(static_cast<const TLabel&>(control), measured_[index].width, measured_[index].height);
    case ControlKind::Panel:
      if (static_cast<const TPanel&>(control).AlignTop && face.box.width > 0) {
        const int parent_width = parents_[index] ? Face(*parents_[index]).box.width : form_->ClientWidth;
        return Box{0, 0, parent_width, face.box.height};
      }
      return face.box;
    default: return face.box;
  }
}

void Session::ShowControl(std::size_t index, unsigned changes) {
  const ControlFace& face = Face(index);
  switch (Definition(index).kind) {
    case ControlKind::Timer:
      if (changes & kInterval) screen_->SetHeartbeat(face.interval);
      return;
    case ControlKind::MediaPlayer: return;
    default: break;
  }
  if (changes & (kBox | kCaption)) {
    const Box box = PlaceOf(index, (changes & kCaption) != 0);
    if (box != boxes_[index]) changes |= kBox;
    boxes_[index] = box;
  }
  screen_->ShowControl(index, face, boxes_[index], changes);
}

}  // namespace magicshop::view
