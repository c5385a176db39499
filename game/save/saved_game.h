#pragma once
// The window's side of the save file: the shelf and the equipment labels hold
// item names, the file holds item numbers (catalogue slot + 1, 0 for nothing).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "game/save/save_format.h"
#include "game/form/form1.h"

namespace magicshop {

// How many items the catalogue has: the lines of the window's catalogue list.
std::size_t CatalogueItemCount(const TForm1& form);

// The number of the catalogue item named exactly `name`; the later slot wins
// should two share a name. 0 for an empty name or one the catalogue lacks.
std::uint32_t ItemNumberOf(const TForm1& form, const std::string& name);

// The shelf's and the equipment labels' item numbers as they stand now.
SavedItems GatherSavedItems(const TForm1& form);

// Loads a checked file (one DecodeSaveFile passed with this window's
// CatalogueItemCount): the words of its fields, then the shelf rebuilt in the
// saved order, then the labels of the saved equipment (a 0 leaves a label as
// it is). Does not leave the title screen.
void ApplySaveFile(TForm1& form, const SaveFile& file);

// Checks the bytes of a save file and loads them if they pass; false, with
// nothing of the window or the state changed, if they do not.
bool LoadSaveFileBytes(TForm1& form, std::span<const std::uint8_t> bytes);

}  // namespace magicshop
