#include "view/session.h"

#include <algorithm>

#include "game/core/modes.h"
#include "game/save/save_import.h"
#include "game/save/save_texts.h"
#include "view/focus.h"
#include "view/hint_place.h"
#include "view/import_texts.h"
#include "view/input.h"
#include "view/languages.h"
#include "view/tooltips.h"

namespace magicshop::view {

Session::Session(Platform& platform, ErrorBoxes::LogLine log)
    : books_(platform.Slot()),
      platform_(platform, translator_, books_),
      form_(std::make_unique<TForm1>(platform_)),
      mirror_(*form_),
      errors_(std::move(log)) {
  const std::vector<ControlDefinition>& definitions = WindowControls();
  shown_.resize(definitions.size());
  parents_.resize(definitions.size());
  boxes_.resize(definitions.size());
  measured_.resize(definitions.size());
  access_.resize(definitions.size());
  deferred_.resize(definitions.size());
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    if (!definitions[i].parent.empty()) parents_[i] = IndexOf(definitions[i].parent);
    if (definitions[i].kind == ControlKind::Timer) {
      tick_ = definitions[i].onEvent;
      timer_ = i;
    }
  }
}

void Session::Attach(Screen& screen) {
  screen_ = &screen;
  Show();
  ShowHints();
  OpenWaitingBox();
}

void Session::SetLanguage(std::string_view language) {
  if (language == translator_.Language()) return;
  translator_ = TranslatorFor(language);
  if (screen_ == nullptr) return;
  screen_->ShowTitle(translator_(form_->Caption));
  for (std::size_t i = 0; i < ControlCount(); ++i) {
    if (mirror_.Control(i).Kind == ControlKind::Timer) continue;
    ShowControl(i, kCaption | kItems | deferred_[i]);
  }
  waiting_.clear();  // nothing waits now
  // Names follow the captions, and the pictures' and bars' are translated too.
  ShowFocusAndAccess();
  ShowHints();
}

void Session::SetPaused(bool paused) {
  if (paused == paused_ || (paused && running_ > 0)) return;
  paused_ = paused;
  if (screen_ == nullptr) return;
  // Going on restarts the heartbeat's count, as a new Interval would: the
  // tick that was due when the player paused comes a whole period later.
  screen_->SetHeartbeat(paused ? 0 : shown_[timer_].interval);
  screen_->ShowPaused(paused);
}

bool Session::Resumed() {
  if (!paused_) return false;
  SetPaused(false);
  return true;
}

std::optional<std::size_t> Session::IndexOf(std::string_view name) const { return WindowControlIndex(name); }

// The hint is translated before its amounts go in, so the catalogue holds
// one line per hint whatever the rules charge.
std::string Session::Translated(const Hint& hint, bool touch) const {
  return FillIn(Translate(touch && !hint.touch.empty() ? hint.touch : hint.text), hint.values);
}

std::string Session::Tooltip(std::size_t index) const {
  if (index >= ControlCount()) return {};
  for (const Hint& hint : Hints()) {
    if (hint.control == Definition(index).name) return Translated(hint, touch_);
  }
  return {};
}

void Session::ShowHints() {
  for (const Hint& hint : Hints()) {
    if (const std::optional<std::size_t> index = IndexOf(hint.control)) {
      screen_->ShowHint(*index, Translated(hint, touch_));
    }
  }
}

void Session::SetTouchScreen(bool touch) {
  if (touch == touch_) return;
  touch_ = touch;
  if (screen_ != nullptr) ShowHints();
}

std::optional<std::size_t> Session::HintKeepsClearOf() const {
  static const std::optional<std::size_t> kept = WindowControlIndex(kHintKeepsClearOf);
  if (!kept || !Seen(*kept) || shown_[*kept].caption.empty()) return std::nullopt;
  return kept;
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
  if (Resumed()) return;
  if (index >= ControlCount() || !Usable(index)) return;
  const ControlDefinition& definition = Definition(index);
  TControl& control = definition.get(*form_);
  FocusOn(index);
  if (control.Kind == ControlKind::RadioButton) {
    if (!CheckRadioButton(*form_, static_cast<TRadioButton&>(control))) {
      ShowFocusAndAccess();
      return;
    }
  } else if (control.Kind != ControlKind::Button) {
    return;
  }
  Run(definition.onEvent);
}

void Session::ClickLine(std::size_t index, int row) {
  if (Resumed()) return;
  TListBox* list = UsableList(index);
  if (list == nullptr) return;
  FocusOn(index);
  view::ClickLine(*list, row);
  Show();
}

void Session::DoubleClickLine(std::size_t index, int row) {
  if (Resumed()) return;
  TListBox* list = UsableList(index);
  if (list == nullptr) return;
  FocusOn(index);
  // The first click of the two selects the line; below the last line the
  // selection stays and the handler takes that.
  view::ClickLine(*list, row);
  Run(Definition(index).onEvent);
}

// What runs at every tick is marked hot, so it sits together on a few pages
// of code: an idle tick's cost is mostly the pages it touches.
// A tick the front end had queued before a pause is dropped.
[[gnu::hot]] void Session::Tick() {
  if (!paused_) Run(tick_);
}

[[gnu::hot]] void Session::Run(void (TForm1::*handler)()) {
  ++running_;
  books_.Begin(*form_, handler, handler == tick_);
  errors_.Run(*form_, handler);
  books_.End(*form_);
  --running_;
  // What the handler did before a failure stays done and shows behind the box.
  Show();
  OpenWaitingBox();
}

bool Session::Import(std::span<const std::uint8_t> bytes) {
  ++running_;
  // Once a game runs, the slot may hold a save the player still means to load:
  // the file takes its place only on a yes, as a load asks before it replaces
  // the game.
  const bool wanted = form_->State.Scene == kTitleScene ||
                      platform_.AskYesNo(kImportQuestion, std::string(kLoadCaption));
  books_.Importing(true);
  const bool kept = wanted && ImportSaveFile(*form_, bytes);
  books_.Importing(false);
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

[[gnu::hot]] void Session::OpenWaitingBox() {
  if (screen_ == nullptr) return;
  if (const std::optional<std::string> message = errors_.NextBox()) {
    screen_->OpenErrorBox(translator_(form_->Caption), translator_(*message));
  }
}

[[gnu::hot]] void Session::Show() {
  if (screen_ == nullptr) return;
  // What a screen reader is told is found again for the controls shown now;
  // for all of them when a panel moved, came, went or changed its enabled
  // state, since a panel covers others and holds its children. Another
  // control's place and state are its own, unless it can now take a focus
  // that no control holds.
  bool everything = !access_shown_;
  touched_.clear();
  auto shown_now = [&](std::size_t index, unsigned changes) {
    ShowControl(index, changes);
    if ((changes & (kBox | kEnabled)) &&
        (Definition(index).kind == ControlKind::Panel || (!focus_ && Focusable(*this, index)))) {
      everything = true;
    }
    touched_.push_back(index);
  };
  if (mirror_.CaptionChanged()) screen_->ShowTitle(translator_(form_->Caption));
  // What a control shows under a cover or while hidden waits until it can be
  // seen: the tax countdown counts on the title, under its picture, and
  // neither front end need set its text there at every tick. Its place and
  // state are shown at once, but where other controls alone keep it out of
  // sight (the whole shop under the title's cover, a hidden panel's
  // children): the mirror reads nothing of it until those move. So the first
  // frame of the title draws none of the pictures and texts under its cover,
  // and a tick on the title reads only the title's own controls.
  mirror_.Refresh(updates_);
  const bool found_unseen = mirror_.Moved() || unseen_.size() != ControlCount();
  if (found_unseen) FindUnseen(updates_);
  // The focused control can stop taking the focus only where some control
  // moved or changed its enabled state: an idle tick asks nothing more.
  bool placed_or_enabled = mirror_.Moved();
  for (const Mirror::Update& update : updates_) placed_or_enabled = placed_or_enabled || (update.changes & kEnabled);
  for (const Mirror::Update& update : updates_) {
    const std::size_t index = update.index;
    unsigned changes = update.changes;
    if (!unseen_[index]) {
      shown_now(index, changes | deferred_[index]);
      continue;
    }
    unsigned waits = changes & kDeferrable;
    // A label's size is its caption's: the two go together.
    if ((changes & kBox) && Definition(index).kind == ControlKind::Label) {
      waits &= ~kCaption;
      changes |= deferred_[index] & kCaption;
    }
    if (waits != 0 && deferred_[index] == 0) waiting_.push_back(index);
    deferred_[index] |= waits;
    changes &= ~waits;
    if (changes != 0) shown_now(index, changes);
  }
  // What waits can be shown only once it can be seen, which is found again
  // only where some control moved.
  for (std::size_t k = 0; found_unseen && k < waiting_.size();) {
    const std::size_t index = waiting_[k];
    if (deferred_[index] != 0 && unseen_[index]) {
      ++k;
      continue;
    }
    if (deferred_[index] != 0) shown_now(index, deferred_[index]);
    waiting_[k] = waiting_.back();
    waiting_.pop_back();
  }
  // The focus leaves a control that can no longer take it, and comes back
  // to it when it can again.
  if (everything || !focus_shown_ || focus_ != focus_seen_ || (placed_or_enabled && Focused() != shown_focus_)) {
    ShowFocusAndAccess();
    return;
  }
  // Only texts and states changed: a list's name follows its label's caption.
  for (std::size_t k = 0, n = touched_.size(); k < n; ++k) {
    const std::string_view named = ControlNamedBy(Definition(touched_[k]).name);
    if (named.empty()) continue;
    if (const std::optional<std::size_t> index = IndexOf(named)) touched_.push_back(*index);
  }
  for (std::size_t k = 0; k < touched_.size(); ++k) ShowAccessOf(touched_[k]);
}

void Session::FindUnseen(std::vector<Mirror::Update>& updates) {
  const std::size_t count = ControlCount();
  unseen_.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const bool seen = Shown(*this, i);
    const Reading reading = seen                           ? Reading::kAll
                            : OutOfSightByOthers(*this, i) ? Reading::kNothing
                                                           : Reading::kPlaceAndState;
    // What the mirror left unread while this one was out of sight.
    if (const unsigned changes = mirror_.Read(i, reading)) {
      auto at = std::lower_bound(updates.begin(), updates.end(), i,
                                 [](const Mirror::Update& update, std::size_t index) { return update.index < index; });
      if (at != updates.end() && at->index == i) {
        at->changes |= changes;
      } else {
        updates.insert(at, {i, changes});
      }
    }
    unseen_[i] = seen ? 0 : 1;
  }
}

bool Session::Seen(std::size_t index) const {
  return unseen_.size() == ControlCount() ? unseen_[index] == 0 : Shown(*this, index);
}

void Session::FocusOn(std::size_t index) {
  if (Focusable(*this, index)) focus_ = index;
}

std::optional<std::size_t> Session::Focused() const {
  return focus_ && Focusable(*this, *focus_) ? focus_ : std::nullopt;
}

bool Session::Key(view::Key key) {
  if (Resumed()) return true;
  if (key == view::Key::Tab || key == view::Key::BackTab) {
    const bool backwards = key == view::Key::BackTab;
    std::optional<std::size_t> next = NextFocus(*this, focus_, backwards);
    // From a control that lost the focus the player is still in the window.
    if (!next && focus_ && !Focused()) next = NextFocus(*this, std::nullopt, backwards);
    if (!next) return false;
    focus_ = next;
    ShowFocusAndAccess();
    return true;
  }
  if (!Focused()) return false;
  const std::size_t index = *focus_;
  const ControlKind kind = Definition(index).kind;
  const bool up = key == view::Key::Up || key == view::Key::Left;
  const bool arrow = up || key == view::Key::Down || key == view::Key::Right;
  if (kind == ControlKind::Button && (key == view::Key::Enter || key == view::Key::Space)) {
    Click(index);
    return true;
  }
  if (kind == ControlKind::RadioButton && (key == view::Key::Enter || key == view::Key::Space)) {
    Click(index);
    return true;
  }
  // Choosing a supplier can ask for a contract's fee: the arrows only look.
  if (kind == ControlKind::RadioButton && arrow) {
    const std::size_t next = NextInGroup(*this, index, up);
    if (next == index) return false;
    focus_ = next;
    ShowFocusAndAccess();
    return true;
  }
  if (kind == ControlKind::ListBox && key == view::Key::Enter) {
    DoubleClickLine(index, ShownSelection(static_cast<const TListBox&>(Control(index))));
    return true;
  }
  if (kind == ControlKind::ListBox && (key == view::Key::Up || key == view::Key::Down)) {
    const auto& list = static_cast<const TListBox&>(Control(index));
    if (list.Items.empty()) return true;
    const int selected = ShownSelection(list);
    const int last = static_cast<int>(list.Items.size()) - 1;
    const int row = selected < 0 ? 0 : std::clamp(selected + (up ? -1 : 1), 0, last);
    ClickLine(index, row);
    return true;
  }
  return false;
}

void Session::WrapFocus(bool backwards) {
  if (const std::optional<std::size_t> edge = NextFocus(*this, std::nullopt, backwards)) focus_ = edge;
  ShowFocusAndAccess();
}

void Session::ShowAccessOf(std::size_t index) {
  Accessible& now = access_now_;
  Describe(*this, index, focus_ == index && Focused(), now);
  const unsigned changes = access_shown_ ? CompareAccess(access_[index], now) : kAllAccess;
  if (changes == 0) return;
  std::swap(access_[index], now);
  if (access_[index].role != Role::None) screen_->ShowAccessible(index, access_[index], changes);
}

void Session::ShowFocusAndAccess() {
  if (screen_ == nullptr) return;
  // With none focused yet, the first one takes it.
  if (!focus_) focus_ = NextFocus(*this, std::nullopt, false);
  focus_seen_ = focus_;
  for (std::size_t i = 0; i < ControlCount(); ++i) ShowAccessOf(i);
  access_shown_ = true;
  // After the controls are shown: a front end cannot focus a hidden widget.
  const std::optional<std::size_t> focused = Focused();
  if (!focus_shown_ || focused != shown_focus_) {
    focus_shown_ = true;
    shown_focus_ = focused;
    screen_->ShowFocus(focused);
  }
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
  deferred_[index] &= ~changes;
  // The shown face follows the mirror's; only changed texts are translated again.
  const ControlFace& model = mirror_.Faces()[index];
  ControlFace& face = shown_[index];
  static_cast<SmallFace&>(face) = model;
  if (changes & kCaption) face.caption = translator_(model.caption);
  if (changes & kItems) {
    face.items.resize(model.items.size());
    for (std::size_t i = 0; i < face.items.size(); ++i) face.items[i] = translator_(model.items[i]);
  }
  switch (Definition(index).kind) {
    case ControlKind::Timer:
      // Paused, the new period waits for the player to come back.
      if ((changes & kInterval) && !paused_) screen_->SetHeartbeat(face.interval);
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
