/*
 * Joins the game folder, its help subfolder and the page name for a language into a UTF-8 path,
 * which is widened only when the shell opens it.
 */
#include "frontends/windows/help_key.h"

#include <windows.h>
#include <shellapi.h>

#include "files/windows/wide_path.h"
#include "view/help_page.h"

namespace magicshop::win {

std::string HelpPath(const std::string& game_folder, std::string_view language) {
  return game_folder + "\\help\\" + view::HelpPage(language);
}

void OpenHelp(const std::string& game_folder, std::string_view language) {
  const std::wstring page = files::WidePath(HelpPath(game_folder, language));
  ShellExecuteW(nullptr, L"open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace magicshop::win
