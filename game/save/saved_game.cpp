/*
 * Translates between the item names the window shows and the numbers a save keeps. Saving looks
 * each name up in the state's catalogue. Loading decodes the whole file first, and only then
 * overwrites the state words, the shelf and the labels.
 */
#include "game/save/saved_game.h"

#include <algorithm>
#include <optional>

namespace magicshop {

std::size_t CatalogueItemCount(const TForm1& form) {
  return std::min(form.ListBox3.Items.size(), static_cast<std::size_t>(kCatalogueSlots));
}

std::uint32_t ItemNumberOf(const TForm1& form, const std::string& name) {
  if (name.empty()) return 0;
  std::uint32_t number = 0;
  const std::size_t items = CatalogueItemCount(form);
  // The loop does not stop at a match: a name held by slots 2 and 5 gives 6.
  for (std::size_t slot = 0; slot < items; ++slot) {
    if (form.State.ItemName[slot] == name) number = static_cast<std::uint32_t>(slot + 1);
  }
  return number;
}

SavedItems GatherSavedItems(const TForm1& form) {
  SavedItems items;
  items.shelf.reserve(form.ListBox1.Items.size());
  for (const std::string& line : form.ListBox1.Items) items.shelf.push_back(ItemNumberOf(form, line));
  items.weapon = ItemNumberOf(form, form.Label15.Caption);
  items.armor = ItemNumberOf(form, form.Label16.Caption);
  return items;
}

void ApplySaveFile(TForm1& form, const SaveFile& file) {
  ApplySavedWords(file, form.State);
  // Needs a number of at least 1, since 0 - 1 would wrap to a huge index. The decoder refuses 0 on
  // the shelf, and the equipment numbers are tested for 0 below.
  const auto name_of = [&](std::uint32_t number) { return form.State.ItemName[number - 1]; };
  form.ListBox1.Items.clear();
  form.ListBox1.ItemIndex = -1;
  form.ListBox1.Items.reserve(file.items.shelf.size());
  for (std::uint32_t number : file.items.shelf) form.ListBox1.Items.push_back(name_of(number));
  if (file.items.weapon != 0) form.Label15.Caption = name_of(file.items.weapon);
  if (file.items.armor != 0) form.Label16.Caption = name_of(file.items.armor);
}

bool LoadSaveFileBytes(TForm1& form, std::span<const std::uint8_t> bytes) {
  const std::optional<SaveFile> file = DecodeSaveFile(bytes, CatalogueItemCount(form));
  if (!file) return false;
  ApplySaveFile(form, *file);
  return true;
}

}  // namespace magicshop
