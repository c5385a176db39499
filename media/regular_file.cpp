#include "media/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace magicshop::media {

namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

FileRead Failed(LoadFault fault) {
  FileRead result;
  result.fault = fault;
  return result;
}

}  // namespace

FileRead ReadRegularFile(const std::string& path, std::size_t max_bytes) {
  // O_NONBLOCK: opening a pipe for reading would otherwise wait for a writer.
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) return Failed(LoadFault::CannotOpen);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return Failed(LoadFault::Unreadable);
  if (!S_ISREG(info.st_mode)) return Failed(LoadFault::NotAFile);
  if (info.st_size < 0 || static_cast<std::uint64_t>(info.st_size) > max_bytes) return Failed(LoadFault::TooLarge);

  // The size may change while we read: read up to one byte past the limit to
  // notice a file that grew beyond it.
  FileRead result;
  result.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
  std::size_t have = 0;
  for (;;) {
    if (have == result.bytes.size()) {
      if (have > max_bytes) return Failed(LoadFault::TooLarge);
      result.bytes.resize(std::min(max_bytes + 1, have * 2 + 4096));
    }
    const ssize_t got = ::read(file.get(), result.bytes.data() + have, result.bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Failed(LoadFault::Unreadable);
    if (got == 0) break;
    have += static_cast<std::size_t>(got);
  }
  if (have > max_bytes) return Failed(LoadFault::TooLarge);
  result.bytes.resize(have);
  result.ok = true;
  return result;
}

}  // namespace magicshop::media
