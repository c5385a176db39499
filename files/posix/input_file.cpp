/*
 * Opens a file through POSIX calls and sorts what it finds into a fault. The constructor settles
 * handle, fault and size once; ReadUpTo then appends from the descriptor's current position.
 */
#include "files/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace magicshop::files {

InputFile::InputFile(const std::string& path) {
  // O_NONBLOCK: opening a pipe for reading would otherwise wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  handle_ = fd;
  if (fd < 0) return;
  open_ = true;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    fault_ = OpenFault::Unreadable;
  } else if (!S_ISREG(info.st_mode)) {
    fault_ = OpenFault::NotAFile;
  } else {
    fault_ = OpenFault::None;
    size_ = static_cast<std::uint64_t>(std::max<off_t>(info.st_size, 0));
  }
}

InputFile::~InputFile() { Close(); }

bool InputFile::ReadUpTo(std::vector<std::uint8_t>& out, std::size_t wanted) {
  const int fd = static_cast<int>(handle_);
  while (out.size() < wanted) {
    const std::size_t have = out.size();
    // Grown first so read has room, then cut to what arrived; a failed read counts as 0 and keeps
    // the earlier bytes.
    out.resize(wanted);
    const ssize_t got = ::read(fd, out.data() + have, wanted - have);
    out.resize(have + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
  }
  return true;
}

bool InputFile::Close() {
  if (!open_) return true;
  // Cleared before closing, so the destructor cannot close a descriptor number already given to
  // another file.
  open_ = false;
  return ::close(static_cast<int>(handle_)) == 0;
}

}  // namespace magicshop::files
