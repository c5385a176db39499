#pragma once
// One game per folder: two games playing in one folder would overwrite each
// other's data.dat. The lock is a flock on a file beside the save, held for the
// process's life; the system drops it when the process ends in any way, so a
// crash or a kill never locks the player out.
#include <filesystem>

namespace magicshop::desktop {

inline constexpr const char* kLockFileName = "magicshop.lock";

class FolderLock {
 public:
  enum class Outcome {
    kTaken,        // this process plays here
    kBusy,         // another game plays here
    kUnavailable,  // no lock file can be made (a read-only folder, where no save can be overwritten either)
  };

  // Tries once, without waiting.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  Outcome outcome() const { return outcome_; }

 private:
  int fd_ = -1;
  Outcome outcome_ = Outcome::kUnavailable;
};

}  // namespace magicshop::desktop
