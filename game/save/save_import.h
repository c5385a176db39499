#pragma once
// A save file brought in from outside the game (the web page's import): it is
// checked as a load checks it before it may take the slot.
#include <cstdint>
#include <span>

#include "game/form/form1.h"

namespace magicshop {

// Puts `bytes` into the save slot unchanged if they decode as a save of this
// window's catalogue. A refused or failed import leaves the slot as it was and
// says why through the platform's error box; false then.
bool ImportSaveFile(TForm1& form, std::span<const std::uint8_t> bytes);

}  // namespace magicshop
