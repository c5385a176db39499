/*
 * Decides which folder the pictures are read from and which one holds the save, from facts
 * gathered beforehand in a StartPlace. The choice itself makes no file: the write test comes in as
 * a function, for which CanWriteIn serves, and LocalAppData supplies the fallback folder. A chosen
 * folder is settled first, then the program's own folder, then the player's application data.
 */
#include "frontends/windows/play_place.h"

#include <windows.h>
#include <shlobj.h>

#include "view/start_texts.h"

namespace magicshop::win {

namespace fs = std::filesystem;

namespace {

constexpr const wchar_t* kPlayFolderName = L"magicshop";

#ifndef MAGICSHOP_UNINSTALLER
#error "MAGICSHOP_UNINSTALLER names the installer's uninstaller"
#endif

// The installer leaves its uninstaller beside the program; an unzipped game has none.
bool Installed(const fs::path& folder) {
  std::error_code error;
  // With the error_code form a failed lookup does not throw; it counts as not there.
  return fs::exists(folder / MAGICSHOP_UNINSTALLER, error);
}

bool HasPictures(const fs::path& folder) {
  std::error_code error;
  return fs::is_directory(folder / L"img", error);
}

}  // namespace

// `error` is written only when the result is empty, so callers read it only then.
std::optional<PlayPlace> ChoosePlayPlace(const StartPlace& start, PlaceError& error) {
  const bool installed_pictures = HasPictures(start.program_folder);
  if (start.chosen) {
    if (HasPictures(*start.chosen)) return PlayPlace{*start.chosen, *start.chosen};
    // The chosen folder has no pictures of its own: it still takes the save, while the pictures
    // come from beside the program.
    if (installed_pictures) return PlayPlace{start.program_folder, *start.chosen};
    error = {view::kNoPictures, {*start.chosen / L"img", start.program_folder / L"img"}};
    return std::nullopt;
  }
  if (!installed_pictures) {
    error = {view::kNoPictures, {start.program_folder / L"img"}};
    return std::nullopt;
  }
  // The uninstaller is looked for first, so an installed folder is never probed, even if it could
  // be written. An empty `writable` counts as no.
  if (!Installed(start.program_folder) && start.writable && start.writable(start.program_folder)) return PlayPlace{start.program_folder, start.program_folder};
  if (start.local_app_data.empty()) {
    error = {view::kCannotPrepare, {start.program_folder}};
    return std::nullopt;
  }
  return PlayPlace{start.program_folder, start.local_app_data / kPlayFolderName};
}

bool CanWriteIn(const fs::path& folder) {
  const fs::path probe = folder / L"magicshop.probe";
  // CREATE_NEW never opens or overwrites a file already there, and the probe is deleted as its
  // handle closes. If a file of that name exists, the folder is taken as writable.
  HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_EXISTS;
  CloseHandle(file);
  return true;
}

fs::path LocalAppData() {
  PWSTR found = nullptr;
  fs::path folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &found))) folder = found;
  // The buffer must be freed whether or not the call succeeded; CoTaskMemFree accepts null.
  CoTaskMemFree(found);
  return folder;
}

}  // namespace magicshop::win
