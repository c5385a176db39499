#pragma once
// Where the game plays: the folder whose img/ and midi/ it reads and where it
// keeps data.dat. A folder with pictures of its own (the source tree's run/)
// plays as it is; anywhere else the game plays in the player's own folder,
// whose img and midi are links to the installed pictures and bell. Nothing is
// ever written where the pictures are installed.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace magicshop::desktop {

// Why the game cannot start in any folder; `paths` names the places concerned.
class FolderError : public std::runtime_error {
 public:
  enum class Kind {
    kNoPictures,     // no installed pictures in any of `paths`
    kNoHome,         // neither XDG_DATA_HOME nor HOME names a folder
    kInstallFolder,  // the chosen folder is where the pictures are installed
    kCannotPrepare,  // the folder or its links could not be made; paths[0]
  };
  FolderError(Kind kind, std::vector<std::filesystem::path> paths, const std::string& detail);
  Kind kind() const { return kind_; }
  const std::vector<std::filesystem::path>& paths() const { return paths_; }

 private:
  Kind kind_;
  std::vector<std::filesystem::path> paths_;
};

// The places the installed pictures may be, in the order they are tried: the
// install's share/magicshop beside the executable's bin/, then the build
// tree's generated assets (`build_assets_from_exe`, relative to the
// executable's folder; empty for none).
std::vector<std::filesystem::path> PictureSources(const std::filesystem::path& exe_dir,
                                                  const std::filesystem::path& build_assets_from_exe);

// The first of `sources` that holds both img/ and midi/ folders.
std::optional<std::filesystem::path> FindPictures(const std::vector<std::filesystem::path>& sources);

// The player's own folder: $XDG_DATA_HOME/magicshop, or with XDG_DATA_HOME
// empty or relative (which XDG says to ignore) $HOME/.local/share/magicshop.
// Throws kNoHome when neither is an absolute path.
std::filesystem::path UserFolder(const std::string& xdg_data_home, const std::string& home);

struct StartPlace {
  std::filesystem::path start_dir;                  // the current directory at start; empty if gone
  std::optional<std::filesystem::path> chosen_dir;  // --dir, absolute
  std::string xdg_data_home;                        // "" when unset
  std::string home;
  std::vector<std::filesystem::path> picture_sources;
};

struct PlayFolder {
  std::filesystem::path folder;
  // Set when the folder reads its pictures through links to this install.
  std::optional<std::filesystem::path> pictures;
};

// Decides where to play without writing anything: --dir when given, else the
// start folder when it holds the game's pictures in an img/ folder (or img
// links from an earlier start there) and is not the install itself, else the
// player's own folder. Throws FolderError.
PlayFolder ChoosePlayFolder(const StartPlace& place);

// Creates the folder if it is missing (mode 0700). Throws kCannotPrepare.
void CreatePlayFolder(const std::filesystem::path& folder);

// Makes img and midi in the folder links to the install's, replacing links
// that point elsewhere or nowhere. Real folders of those names are left as
// they are; nothing else in the folder is touched. Throws kCannotPrepare.
void LinkPictures(const PlayFolder& play);

}  // namespace magicshop::desktop
