#pragma once
// What must hold after the loader meets any bytes at all, checked by the
// fuzzer on every input and by the tests on every input the fuzzer kept.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/save/save_format.h"
#include "game/save/saved_game.h"
#include "game/form/form1.h"

namespace magicshop {

// Loads `bytes` into `form`, a window fresh on its title screen, and returns
// what went wrong, or an empty text.
inline std::string LoadAndCheck(TForm1& form, std::span<const std::uint8_t> bytes) {
  const auto integer_words = [&] {
    std::vector<std::int32_t> words;
    for (int w = 0; w < kRecordWords; ++w) {
      if (const std::int32_t* word = form.State.Word(w)) words.push_back(*word);
    }
    return words;
  };
  const std::vector<std::int32_t> before = integer_words();
  if (!LoadSaveFileBytes(form, bytes)) {
    if (integer_words() != before) return "a refused file changed the record";
    if (!form.ListBox1.Items.empty() || !form.Label15.Caption.empty() || !form.Label16.Caption.empty()) {
      return "a refused file changed the shelf or the equipment";
    }
    return {};
  }

  const std::size_t count = (*SaveFileLength(bytes) - kSaveHeaderSize) / kSaveEntrySize;
  if (form.ListBox1.Items.size() != count) return "the shelf does not have N lines";
  const SavedItems items = GatherSavedItems(form);
  for (std::uint32_t number : items.shelf) {
    if (number == 0) return "a shelf line is no catalogue item";
  }
  // Saving the loaded game gives a file that loads back to the same shelf.
  const auto again = EncodeSaveFile(form.State, items);
  if (!again) return "the loaded game cannot be saved";
  const auto reread = DecodeSaveFile(*again, CatalogueItemCount(form));
  if (!reread || reread->items.shelf != items.shelf || reread->items.weapon != items.weapon ||
      reread->items.armor != items.armor) {
    return "the loaded game does not save back to the same shelf and equipment";
  }
  return {};
}

}  // namespace magicshop
