#pragma once
// Where the game plays on Windows, as it always did there: a folder with the
// program and its img\ that can be written is a portable game, which plays
// there and keeps data.dat beside the program; an installed game (one with the
// installer's uninstaller beside it, or a folder that cannot be written, as
// under Program Files) plays in %LOCALAPPDATA%\magicshop and reads its
// pictures beside the program, so uninstalling leaves the save. --dir
// plays in the folder given, with its own pictures when it has an img\.
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace magicshop::win {

struct PlayPlace {
  std::filesystem::path pictures;  // holds img\ and midi\: the game's folder
  std::filesystem::path saves;     // where data.dat and the lock are
};

struct StartPlace {
  std::filesystem::path program_folder;
  std::optional<std::filesystem::path> chosen;  // --dir, absolute
  std::filesystem::path local_app_data;         // empty when Windows named none
  // Whether a file can be made in the folder.
  std::function<bool(const std::filesystem::path&)> writable;
};

// Why no place was found: the words' key (view/start_texts.h) and the
// folders concerned.
struct PlaceError {
  const char* text;
  std::vector<std::filesystem::path> paths;
};

// The place, or why there is none; writes nothing.
std::optional<PlayPlace> ChoosePlayPlace(const StartPlace& start, PlaceError& error);

// Whether a file can be made in `folder` now (one is made and removed).
bool CanWriteIn(const std::filesystem::path& folder);

// The player's local application data folder, or empty.
std::filesystem::path LocalAppData();

}  // namespace magicshop::win
