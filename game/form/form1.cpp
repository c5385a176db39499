/*
 * Builds the window from its definition table, then serves lookup by name, random draws and
 * picture loading, taking the clock and the files from the platform.
 */
#include "game/form/form1.h"

#include <memory>

#include "game/core/catalogue.h"
#include "game/form/window_definition.h"

namespace magicshop {

namespace {

// The casts trust Kind to match the control's real type, so Kind must be set before this call.
// Kinds without a case ignore their caption.
void SetDefinedCaption(TControl& control, std::string_view caption) {
  switch (control.Kind) {
    case ControlKind::Label: static_cast<TLabel&>(control).Caption = caption; break;
    case ControlKind::Button: static_cast<TButton&>(control).Caption = caption; break;
    case ControlKind::Panel: static_cast<TPanel&>(control).Caption = caption; break;
    case ControlKind::RadioButton: static_cast<TRadioButton&>(control).Caption = caption; break;
    default: break;
  }
}

}  // namespace

TForm1::TForm1(Platform& platform) : platform_(platform) {
  const FormDefinition& form = WindowForm();
  Caption = form.caption;
  ClientWidth = form.clientWidth;
  ClientHeight = form.clientHeight;

  for (const ControlDefinition& def : WindowControls()) {
    TControl& control = def.get(*this);
    control.Name = def.name;
    control.Parent = def.parent;
    control.Kind = def.kind;
    control.Left = def.left;
    control.Top = def.top;
    control.Width = def.width;
    control.Height = def.height;
    control.Enabled = true;
    control.Style = def.look;
    SetDefinedCaption(control, def.caption);
    // FindControl searches this list only, in definition order, so the first of two equal names
    // wins.
    controls_.push_back(&control);
  }
  Panel1.AlignTop = true;
  Timer1.Interval = 500;
  for (std::string_view line : CatalogueLines()) ListBox3.Items.emplace_back(line);

  // Runs last, so that it finds the controls set up and ListBox3 filled.
  FormCreate();
}

TControl* TForm1::FindControl(std::string_view name) const {
  for (TControl* control : controls_) {
    if (control->Name == name) return control;
  }
  return nullptr;
}

// The clock counts whole seconds, so two reseeds within one second restart the same sequence.
[[gnu::hot]] void TForm1::Reseed() { Random.Reseed(platform_.Now()); }

[[gnu::hot]] std::int32_t TForm1::RandomDraw() { return Random.Draw(); }

void TForm1::ShowPicture(TImage& image, const std::string& relative_path) {
  // The paths are joined without a separator, so relative_path must bring its own leading slash,
  // as /img/mise.jpg does.
  image.Picture = platform_.LoadPicture(State.BaseDir + relative_path);
}

}  // namespace magicshop
