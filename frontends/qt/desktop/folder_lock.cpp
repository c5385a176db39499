#include "frontends/qt/desktop/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace magicshop::desktop {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  // Read-only is enough for flock and works on a lock file left by another
  // user; O_CLOEXEC keeps a child process from holding the lock on.
  const std::string path = (folder / kLockFileName).string();
  do {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) return;
  int result;
  do {
    result = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    outcome_ = Outcome::kTaken;
    return;
  }
  outcome_ = errno == EWOULDBLOCK ? Outcome::kBusy : Outcome::kUnavailable;
  ::close(fd_);
  fd_ = -1;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace magicshop::desktop
