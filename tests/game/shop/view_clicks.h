#pragma once
// What the view does around a click before the handler runs.
#include <array>

#include "game/form/form1.h"

namespace magicshop::testing {

// The clicked radio button is checked and the others not; its handler runs
// only when it was not checked before.
inline void PickSupplier(TForm1& form, int which) {
  const std::array<TRadioButton*, 4> buttons = {&form.RadioButton1, &form.RadioButton2, &form.RadioButton3,
                                                &form.RadioButton4};
  using Handler = void (TForm1::*)();
  const std::array<Handler, 4> handlers = {&TForm1::RadioButton1Click, &TForm1::RadioButton2Click,
                                           &TForm1::RadioButton3Click, &TForm1::RadioButton4Click};
  TRadioButton* const clicked = buttons.at(static_cast<std::size_t>(which));
  const bool wasChecked = clicked->Checked;
  for (TRadioButton* b : buttons) b->Checked = b == clicked;
  const Handler handler = handlers.at(static_cast<std::size_t>(which));
  if (!wasChecked) (form.*handler)();
}

// The first click of a double-click selects the line under the pointer
// (-1 below the last line).
inline void DoubleClickShelf(TForm1& form, int line) {
  form.ListBox1.ItemIndex = line;
  form.ListBox1DblClick();
}

}  // namespace magicshop::testing
