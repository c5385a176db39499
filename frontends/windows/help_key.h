#pragma once
// F1: the how-to-play page of the player's language (view/help_page.h), from
// the help/ folder beside the game's pictures (its pictures are ../img/), in
// the player's browser.
#include <string>
#include <string_view>

namespace magicshop::win {

// The page's path under `game_folder` (UTF-8).
std::string HelpPath(const std::string& game_folder, std::string_view language);

void OpenHelp(const std::string& game_folder, std::string_view language);

}  // namespace magicshop::win
