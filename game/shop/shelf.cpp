/*
 * Checks line numbers and keeps a list box's selection in step with deletions.
 */
#include "game/shop/shelf.h"

namespace magicshop {

bool HasLine(const TListBox& box, std::int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < box.Items.size();
}

int SelectedLine(TListBox& box) {
  if (!HasLine(box, box.ItemIndex)) box.ItemIndex = -1;
  return box.ItemIndex;
}

void DeleteLine(TListBox& box, int index) {
  box.Items.erase(box.Items.begin() + index);
  if (box.ItemIndex == index) {
    box.ItemIndex = -1;
  } else if (box.ItemIndex > index) {
    --box.ItemIndex;
  }
}

}  // namespace magicshop
