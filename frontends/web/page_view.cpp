/*
 * Draws the form's controls as page elements and carries the player's input back to the form.
 * Build creates the elements and then calls Show, which asks the mirror what changed and has Apply
 * send just those parts to the page. Input methods act on the form itself and finish with Show, so
 * the page follows the model and is not updated directly by them. Handlers started by a click, and
 * imports, also end with a comparison of the save file against its last known state, which
 * triggers the copy to browser storage.
 */
#include "frontends/web/page_view.h"

#include <algorithm>
#include <string_view>

#include "game/save/save_file_io.h"
#include "game/save/save_format.h"
#include "game/save/save_texts.h"
#include "game/save/saved_game.h"
#include "view/colors.h"
#include "view/fonts.h"
#include "view/input.h"
#include "view/layout.h"
#include "game/form/window_definition.h"
#include "frontends/web/page_calls.h"

namespace magicshop::web {

namespace {

// The save file by its bare name: the slot's folder is the working directory.
constexpr const char* kSlotFile = "data.dat";

// No colour becomes -1, which keeps it distinct from black, whose value is 0.
int ColorOrNone(const Color& color) {
  const std::optional<std::uint32_t> rgb = view::ResolveColor(color);
  return rgb ? static_cast<int>(*rgb) : -1;
}

// A CSS font: the families in order, the page's generic one last.
std::string CssFont(const Look& look) {
  // Each family brings its own trailing comma, so the generic name can follow directly even when
  // there are none: bold, 12 pixels, families A and B give bold 12px "A","B",sans-serif.
  const view::FontSpec spec = view::ResolveFont(look);
  std::string font = spec.bold ? "bold " : "";
  font += std::to_string(spec.pixelHeight) + "px ";
  for (std::string_view family : spec.families) {
    font += '"';
    font += family;
    font += "\",";
  }
  font += "sans-serif";
  return font;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The newline goes between lines and not after the last: "a" and "b" become a, newline, b.
    if (i > 0) joined += '\n';
    joined += lines[i];
  }
  return joined;
}

// One differing field is enough to count as a change, so a save rewritten at the same length still
// shows through its inode or its modification time.
bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
         a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

}  // namespace

PageView::PageView(TForm1& form, view::ErrorBoxes& errors) : form_(form), errors_(errors), mirror_(form) {
  // The three vectors run parallel to the definition table, so one index serves the table, the
  // mirror and the page.
  const std::size_t count = WindowControls().size();
  fonts_.resize(count);
  caption_width_.resize(count, 0);
  caption_height_.resize(count, 0);
  for (const ControlDefinition& definition : WindowControls()) {
    if (definition.kind == ControlKind::Timer) tick_ = definition.onEvent;
  }
}

void PageView::Build() {
  const view::SystemScheme& scheme = view::ClassicScheme();
  PageScheme(scheme.buttonFace, scheme.buttonHighlight, scheme.buttonShadow, scheme.darkShadow, scheme.grayText,
             scheme.highlight, scheme.highlightText, scheme.windowBackground,
             view::ResolveColor(WindowForm().look.background).value_or(0));

  const std::vector<ControlDefinition>& definitions = WindowControls();
  // Creation follows the stacking order, but each element keeps its index from the definition
  // table.
  for (std::size_t index : view::StackingOrder(definitions)) {
    const ControlDefinition& definition = definitions[index];
    const TControl& control = mirror_.Control(index);
    // Stays -1 for a control that names no parent.
    int parent = -1;
    for (std::size_t p = 0; p < definitions.size(); ++p) {
      if (!definition.parent.empty() && definitions[p].name == definition.parent) parent = static_cast<int>(p);
    }
    fonts_[index] = CssFont(control.Style);
    const int line_height =
        control.Kind == ControlKind::ListBox ? static_cast<const TListBox&>(control).ItemHeight : 0;
    PageCreate(static_cast<int>(index), control.Name.c_str(), static_cast<int>(control.Kind), parent,
               fonts_[index].c_str(),
               static_cast<int>(view::TextColorOf(control.Style)), ColorOrNone(control.Style.background),
               line_height);
  }
  // The file found at the start is the baseline: a save that already exists is not copied again
  // until it changes.
  slot_seen_ = ::stat(kSlotFile, &slot_) == 0;
  // Must come before Show, which does nothing until this is set.
  built_ = true;
  Show();
}

void PageView::Show() {
  if (!built_) return;
  if (mirror_.CaptionChanged()) PageTitle(form_.Caption.c_str());
  for (const view::Mirror::Update& update : mirror_.Refresh()) Apply(update.index, update.changes);
  // At most one box is opened per call.
  if (const std::optional<std::string> message = errors_.NextBox()) {
    PageErrorBox(form_.Caption.c_str(), message->c_str());
  }
}

void PageView::Apply(std::size_t index, unsigned changes) {
  const view::ControlFace& face = mirror_.Faces()[index];
  const TControl& control = mirror_.Control(index);
  const int i = static_cast<int>(index);
  if (control.Kind == ControlKind::Label) {
    if (changes & view::kCaption) {
      PageCaption(i, face.caption.c_str());
      // Measured before PlaceLabel below, which computes the box from these sizes; a new caption
      // therefore moves the label even if its own box did not change.
      PageMeasure(fonts_[index].c_str(), face.caption.c_str(), &caption_width_[index], &caption_height_[index]);
    }
    if (changes & (view::kBox | view::kCaption)) PlaceLabel(index);
  } else {
    if (changes & view::kCaption) PageCaption(i, face.caption.c_str());
    if (changes & view::kBox) {
      view::Box box = face.box;
      // A panel aligned to the top spans its parent, the window.
      if (control.Kind == ControlKind::Panel && static_cast<const TPanel&>(control).AlignTop && control.Parent.empty()) {
        box = view::Box{0, 0, form_.ClientWidth, box.height};
      }
      PageBox(i, box.left, box.top, box.width, box.height);
    }
  }
  if (changes & view::kEnabled) PageEnabled(i, face.enabled);
  switch (control.Kind) {
    case ControlKind::RadioButton:
      if (changes & view::kChecked) PageChecked(i, face.checked);
      break;
    case ControlKind::ListBox:
      if (changes & view::kItems) PageItems(i, JoinLines(face.items).c_str());
      // New items bring the selection with them, sent second so that its row refers to the new
      // list.
      if (changes & (view::kItems | view::kSelection)) PageSelection(i, face.selection);
      break;
    case ControlKind::ProgressBar:
      if (changes & view::kProgress) PageProgress(i, face.min, face.max, face.position);
      break;
    case ControlKind::Image:
      if (!(changes & view::kPicture)) break;
      if (face.picture && face.picture->Width > 0 && face.picture->Height > 0) {
        PagePicture(i, face.picture->Width, face.picture->Height, face.picture->Rgb.data());
      } else {
        PagePicture(i, 0, 0, nullptr);
      }
      break;
    case ControlKind::Timer:
      if (changes & view::kInterval) PageTimer(face.interval);
      break;
    default: break;
  }
}

void PageView::PlaceLabel(std::size_t index) {
  const auto& label = static_cast<const TLabel&>(mirror_.Control(index));
  const view::Box box = view::LabelBox(label, caption_width_[index], caption_height_[index]);
  PageBox(static_cast<int>(index), box.left, box.top, box.width, box.height);
}

// A font's arrival changes nothing in the model, so Refresh would not report it; labels are
// measured and placed directly, being the only controls whose box depends on measured text.
void PageView::FontsChanged() {
  for (std::size_t index = 0; index < fonts_.size(); ++index) {
    const TControl& control = mirror_.Control(index);
    if (control.Kind != ControlKind::Label) continue;
    const std::string& caption = mirror_.Faces()[index].caption;
    PageMeasure(fonts_[index].c_str(), caption.c_str(), &caption_width_[index], &caption_height_[index]);
    PlaceLabel(index);
  }
}

// The slot is compared last, once the handler has had its chance to save.
void PageView::Run(void (TForm1::*handler)()) {
  errors_.Run(form_, handler);
  Show();
  KeepSlotIfChanged();
}

void PageView::Click(std::size_t index) {
  if (index >= WindowControls().size()) return;
  const ControlDefinition& definition = WindowControls()[index];
  TControl& control = definition.get(form_);
  // Checked against the live control, since the form may have changed after the page was last
  // drawn.
  if (!control.Enabled || control.Width <= 0) return;
  if (control.Kind == ControlKind::RadioButton) {
    // When this returns false the handler is skipped and only the display is refreshed.
    if (!view::CheckRadioButton(form_, static_cast<TRadioButton&>(control))) {
      Show();
      return;
    }
  } else if (control.Kind != ControlKind::Button) {
    return;
  }
  Run(definition.onEvent);
}

void PageView::ClickLine(std::size_t index, int row) {
  if (index >= WindowControls().size() || WindowControls()[index].kind != ControlKind::ListBox) return;
  auto& list = static_cast<TListBox&>(WindowControls()[index].get(form_));
  if (!list.Enabled) return;
  view::ClickLine(list, row);
  Show();
}

void PageView::DoubleClickLine(std::size_t index, int row) {
  if (index >= WindowControls().size() || WindowControls()[index].kind != ControlKind::ListBox) return;
  const ControlDefinition& definition = WindowControls()[index];
  auto& list = static_cast<TListBox&>(definition.get(form_));
  if (!list.Enabled) return;
  // The row is selected first, so the handler finds the list as the double click left it.
  view::ClickLine(list, row);
  Run(definition.onEvent);
}

void PageView::Tick() {
  errors_.Run(form_, tick_);
  Show();
}

bool PageView::Import(std::span<const std::uint8_t> bytes) {
  bool kept = false;
  // Decoding serves only as a check; its result is dropped and the original bytes are written. A
  // refused file never reaches the slot.
  if (!DecodeSaveFile(bytes, CatalogueItemCount(form_))) {
    errors_.Report(kSaveDamagedMessage);
  } else if (!ReplaceFileAtomically(kSlotFile, bytes)) {
    errors_.Report(kSaveFailedMessage);
  } else {
    kept = true;
  }
  // Opens the box for an error reported above.
  Show();
  KeepSlotIfChanged();
  return kept;
}

void PageView::KeepSlotIfChanged() {
  struct stat now {};
  const bool exists = ::stat(kSlotFile, &now) == 0;
  // No file before and none now is no change; a file that appeared or vanished goes on to the
  // copy, as does one that differs.
  if (!exists && !slot_seen_) return;
  if (exists && slot_seen_ && SameFile(now, slot_)) return;
  slot_seen_ = exists;
  slot_ = now;
  PageKeepSlot();
}

}  // namespace magicshop::web
