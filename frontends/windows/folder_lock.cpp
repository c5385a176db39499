/*
 * Holds a folder's lock file open from construction to destruction and keeps what came of the
 * attempt.
 */
#include "frontends/windows/folder_lock.h"

#include "frontends/qt/desktop/folder_lock.h"  // the lock file's name, the same on every desktop

namespace magicshop::win {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / desktop::kLockFileName;
  // Share mode 0 makes a second game's open fail with a sharing violation; OPEN_ALWAYS accepts a
  // leftover file.
  file_ = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN,
                      nullptr);
  if (file_ != INVALID_HANDLE_VALUE) {
    outcome_ = Outcome::kTaken;
  } else {
    outcome_ = GetLastError() == ERROR_SHARING_VIOLATION ? Outcome::kBusy : Outcome::kUnavailable;
  }
}

FolderLock::~FolderLock() {
  if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
}

}  // namespace magicshop::win
