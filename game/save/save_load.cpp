// The save slot's two buttons: "save" on the top bar, "途中からスタート" on the
// title screen.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/save/save_format.h"
#include "game/save/save_texts.h"
#include "game/save/saved_game.h"
#include "game/form/form1.h"

namespace magicshop {

void TForm1::Button10Click() {
  // The shelf and the equipment are taken before the question, the words after
  // it: ticks go on while the question is open.
  const SavedItems items = GatherSavedItems(*this);
  if (!Host().AskYesNo(std::string(kSaveQuestion), std::string(kSaveCaption))) return;
  const std::optional<std::vector<std::uint8_t>> bytes = EncodeSaveFile(State, items);
  if (!bytes || !Host().Slot().Write(*bytes)) {
    Host().ShowError(std::string(kSaveFailedMessage));
  }
}

void TForm1::Button13Click() {
  if (Host().AskYesNo(std::string(kLoadQuestion), std::string(kLoadCaption))) {
    const SaveFileBytes read = Host().Slot().Read();
    // No saved game yet: the title stays and both its buttons remain usable.
    if (read.outcome == SaveReadOutcome::Missing) return;
    // Nothing of a bad file is taken: a half-loaded game is worse than none.
    if (read.outcome != SaveReadOutcome::Read || !LoadSaveFileBytes(*this, read.bytes)) {
      Host().ShowError(std::string(kSaveDamagedMessage));
      return;
    }
  }
  Panel6.Width = 0;
  State.Scene = kShopScene;
}

}  // namespace magicshop
