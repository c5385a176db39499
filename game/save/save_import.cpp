/*
 * Decodes the offered bytes only as a check, against the catalogue count a load would use, then
 * stores them as given, including any after the last entry.
 */
#include "game/save/save_import.h"

#include <string>

#include "game/save/save_format.h"
#include "game/save/save_texts.h"
#include "game/save/saved_game.h"

namespace magicshop {

bool ImportSaveFile(TForm1& form, std::span<const std::uint8_t> bytes) {
  if (!DecodeSaveFile(bytes, CatalogueItemCount(form))) {
    form.Host().ShowError(std::string(kSaveDamagedMessage));
    return false;
  }
  if (!form.Host().Slot().Write(bytes)) {
    form.Host().ShowError(std::string(kSaveFailedMessage));
    return false;
  }
  return true;
}

}  // namespace magicshop
