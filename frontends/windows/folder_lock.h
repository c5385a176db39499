#pragma once
// One game per folder: two games playing in one folder would overwrite each
// other's data.dat. The lock is the lock file beside the save held open with
// no sharing for the process's life; Windows closes it when the process ends
// in any way, so a crash never locks the player out.
#include <windows.h>

#include <filesystem>

namespace magicshop::win {

class FolderLock {
 public:
  enum class Outcome {
    kTaken,        // this process plays here
    kBusy,         // another game plays here
    kUnavailable,  // no lock file can be made (a folder where no save can be written either)
  };

  // Tries once, without waiting.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  Outcome outcome() const { return outcome_; }

 private:
  HANDLE file_ = INVALID_HANDLE_VALUE;
  Outcome outcome_ = Outcome::kUnavailable;
};

}  // namespace magicshop::win
