/*
 * Puts a click's effect into list boxes and radio buttons. One range test serves both the setting
 * and the showing of a selection, so the two agree on which rows exist.
 */
#include "view/input.h"

namespace magicshop::view {

namespace {
bool NamesALine(const TListBox& list, int row) noexcept {
  return row >= 0 && static_cast<std::size_t>(row) < list.Items.size();
}
}  // namespace

[[gnu::hot]] int ShownSelection(const TListBox& list) noexcept { return NamesALine(list, list.ItemIndex) ? list.ItemIndex : -1; }

void ClickLine(TListBox& list, int row) {
  if (NamesALine(list, row)) list.ItemIndex = row;
}

bool CheckRadioButton(TForm1& form, TRadioButton& clicked) {
  if (clicked.Checked) return false;
  for (TControl* control : form.Controls()) {
    // The test of Kind comes first because it makes the cast below valid.
    if (control->Kind == ControlKind::RadioButton && control->Parent == clicked.Parent) {
      static_cast<TRadioButton*>(control)->Checked = control == &clicked;
    }
  }
  return true;
}

}  // namespace magicshop::view
