#pragma once
// Chooses and prepares the folder the game plays in, takes its lock and makes
// it the current directory, before the window exists: the rules read img/,
// midi/ and data.dat relative to the current directory at start.
#include <QString>
#include <memory>
#include <optional>

#include "frontends/qt/desktop/folder_lock.h"
#include "view/translation.h"

namespace magicshop::qt {

// The lock to hold while the game runs, or nullptr when the game cannot play
// (the player has been told why in a box, in `translate`'s language).
std::unique_ptr<desktop::FolderLock> EnterPlayFolder(const std::optional<QString>& dir,
                                                     const view::Translator& translate);

}  // namespace magicshop::qt
