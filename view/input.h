#pragma once
// What a player's click does to a control before its handler runs, the same
// in every front end.
#include "game/form/form1.h"

namespace magicshop::view {

// The line a list box shows selected: ItemIndex when it names a line, else
// none (-1). The highlight never shows anything else.
int ShownSelection(const TListBox& list) noexcept;

// A click on line `row` of a list box selects it. A click below the last line
// (`row` -1 or past the end) changes nothing: highlight and ItemIndex stay.
void ClickLine(TListBox& list, int row);

// A radio button clicked: it comes on and the others of its group (same parent)
// go off before its handler runs. False when it was on already: then nothing
// changes and no handler runs.
bool CheckRadioButton(TForm1& form, TRadioButton& clicked);

}  // namespace magicshop::view
