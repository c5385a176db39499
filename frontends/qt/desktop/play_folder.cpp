/*
 * Chooses the folder the game plays in and prepares it. ChoosePlayFolder tries the folder asked
 * for, then the start folder, then the user's data folder, and returns with it the pictures to
 * link to, or none when the folder has its own. CreatePlayFolder must come before LinkPictures,
 * which needs the folder to exist. Failures that stop the start are thrown as FolderError with the
 * paths concerned.
 */
#include "frontends/qt/desktop/play_folder.h"

#include <array>
#include <system_error>

namespace magicshop::desktop {

namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, 2> kLinkedFolders = {"img", "midi"};

bool IsRealFolder(const fs::path& path) {
  std::error_code error;
  // symlink_status does not follow links, so a link to a folder is not a real one. A missing path
  // or an error also gives false.
  return fs::symlink_status(path, error).type() == fs::file_type::directory;
}

// Not just any img/ (a home folder may hold one of photos): the game's own,
// with the shop picture in it.
bool HasGamePictures(const fs::path& folder) {
  std::error_code error;
  return IsRealFolder(folder / "img") && fs::is_regular_file(folder / "img" / "mise.jpg", error);
}

bool IsLink(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() == fs::file_type::symlink;
}

bool IsFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

// A folder where the pictures are installed (or generated) is never played in:
// the game would write data.dat into it.
bool IsPictureSource(const fs::path& folder, const std::vector<fs::path>& sources) {
  for (const fs::path& source : sources) {
    std::error_code error;
    // Compares the folders themselves, not their spelling, so a link or a path with ".." is
    // recognised. A source that does not exist sets the error and counts as different.
    if (fs::equivalent(folder, source, error)) return true;
  }
  return false;
}

[[noreturn]] void CannotPrepare(const fs::path& path, const std::string& what, const std::error_code& error) {
  throw FolderError(FolderError::Kind::kCannotPrepare, {path}, what + ": " + error.message());
}

void LinkOne(const fs::path& link, const fs::path& target) {
  std::error_code error;
  switch (fs::symlink_status(link, error).type()) {
    case fs::file_type::directory:
      return;  // the player's own pictures
    case fs::file_type::symlink:
      // Compares the stored text, not where it leads; a link already right is left alone, so
      // repeated starts change nothing.
      if (fs::read_symlink(link, error) == target && !error) return;
      // Left by an older install or pointing nowhere: replace it.
      if (!fs::remove(link, error) || error) CannotPrepare(link, "cannot remove the old link", error);
      break;
    case fs::file_type::not_found:
      break;
    default:
      throw FolderError(FolderError::Kind::kCannotPrepare, {link}, "exists and is neither a folder nor a link");
  }
  // Reached only when nothing is at the link's path, either from the start or after the old link
  // was removed.
  fs::create_directory_symlink(target, link, error);
  if (error) CannotPrepare(link, "cannot make the link", error);
}

}  // namespace

FolderError::FolderError(Kind kind, std::vector<fs::path> paths, const std::string& detail)
    : std::runtime_error(detail), kind_(kind), paths_(std::move(paths)) {}

std::vector<fs::path> PictureSources(const fs::path& exe_dir, const fs::path& build_assets_from_exe) {
  // From /usr/bin this gives /usr/share/magicshop.
  std::vector<fs::path> sources = {(exe_dir / ".." / "share" / "magicshop").lexically_normal()};
  if (!build_assets_from_exe.empty()) sources.push_back((exe_dir / build_assets_from_exe).lexically_normal());
  return sources;
}

std::optional<fs::path> FindPictures(const std::vector<fs::path>& sources) {
  for (const fs::path& source : sources) {
    // Both folders must be there, since both get linked. The first complete source wins, so the
    // installed one comes before the build's.
    if (IsFolder(source / "img") && IsFolder(source / "midi")) return source;
  }
  return std::nullopt;
}

fs::path UserFolder(const std::string& xdg_data_home, const std::string& home) {
  const fs::path data_home(xdg_data_home);
  // An empty or relative value is passed over. With only HOME=/home/player, the result is
  // /home/player/.local/share/magicshop.
  if (data_home.is_absolute()) return data_home / "magicshop";
  const fs::path home_path(home);
  if (home_path.is_absolute()) return home_path / ".local" / "share" / "magicshop";
  throw FolderError(FolderError::Kind::kNoHome, {}, "neither XDG_DATA_HOME nor HOME is an absolute path");
}

PlayFolder ChoosePlayFolder(const StartPlace& place) {
  const auto linked_to_install = [&place](const fs::path& folder) {
    const std::optional<fs::path> pictures = FindPictures(place.picture_sources);
    if (!pictures) throw FolderError(FolderError::Kind::kNoPictures, place.picture_sources, "no installed pictures");
    std::error_code error;
    // Made absolute because a relative link target would be resolved from the link's own folder,
    // not the current one.
    const fs::path absolute = fs::weakly_canonical(*pictures, error);
    return PlayFolder{folder, error ? *pictures : absolute};
  };

  // A folder asked for is used or refused, never swapped for another. Its img/ need only be a real
  // folder, without the test for the shop picture made on the start folder.
  if (place.chosen_dir) {
    const fs::path& folder = *place.chosen_dir;
    if (IsPictureSource(folder, place.picture_sources)) {
      throw FolderError(FolderError::Kind::kInstallFolder, {folder}, "the pictures' own folder cannot hold a save");
    }
    if (IsRealFolder(folder / "img")) return PlayFolder{folder, std::nullopt};
    return linked_to_install(folder);
  }

  // The start folder counts when it has the game's pictures of its own (run/
  // in the source tree) or links made by an earlier start there (--dir).
  const fs::path& start = place.start_dir;
  if (!start.empty() && !IsPictureSource(start, place.picture_sources)) {
    if (HasGamePictures(start)) return PlayFolder{start, std::nullopt};
    // Only the presence of the link counts here; where it points is checked and corrected later by
    // LinkPictures.
    if (IsLink(start / "img")) return linked_to_install(start);
  }

  const fs::path user = UserFolder(place.xdg_data_home, place.home);
  if (IsRealFolder(user / "img")) return PlayFolder{user, std::nullopt};
  return linked_to_install(user);
}

void CreatePlayFolder(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return;
  // is_directory above followed links, so a link to a folder was accepted. This check does not
  // follow them, so a link pointing nowhere is reported instead of being built over.
  if (fs::exists(fs::symlink_status(folder, error))) {
    throw FolderError(FolderError::Kind::kCannotPrepare, {folder}, "exists and is not a folder");
  }
  fs::create_directories(folder.parent_path(), error);
  if (error) CannotPrepare(folder, "cannot create the folders above it", error);
  fs::create_directory(folder, error);
  if (error) CannotPrepare(folder, "cannot create the folder", error);
  // The save is the player's alone.
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
  if (error) CannotPrepare(folder, "cannot set the folder's permissions", error);
}

void LinkPictures(const PlayFolder& play) {
  // No pictures path means the folder has its own, and nothing in it is touched.
  if (!play.pictures) return;
  for (const char* name : kLinkedFolders) LinkOne(play.folder / name, *play.pictures / name);
}

}  // namespace magicshop::desktop
