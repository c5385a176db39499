#pragma once
// The shelf (ListBox1) and the supplier list (ListBox2) as the rules use them:
// lines are read only where they exist, and the selection always names an
// existing line or none, as a real list box keeps it.
#include <cstdint>

#include "game/form/controls.h"

namespace magicshop {

bool HasLine(const TListBox& box, std::int32_t index);

// The selected line, or -1. A selection past the last line names nothing and
// is cleared.
int SelectedLine(TListBox& box);

// Deletes one line. The selection stays on its line, or is cleared with it.
void DeleteLine(TListBox& box, int index);

}  // namespace magicshop
