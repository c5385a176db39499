#include "save/save_file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "save/save_format.h"

namespace magicshop {

namespace {

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

// Reads into `out` from its current end until it holds `wanted` bytes or the
// file ends; false on a read error.
bool ReadUpTo(int fd, std::vector<std::uint8_t>& out, std::size_t wanted) {
  while (out.size() < wanted) {
    const std::size_t have = out.size();
    out.resize(wanted);
    const ssize_t got = ::read(fd, out.data() + have, wanted - have);
    out.resize(have + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
  }
  return true;
}

// A freshly created file gets the permissions an ordinary create would give.
mode_t CreationMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// Makes the rename itself durable; the new file is in place either way, so a
// failure here is not a failed save.
void SyncDirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string directory = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool ReplaceFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::string temp_path = path + ".XXXXXX";
  const int fd = ::mkostemp(temp_path.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, CreationMode()) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && std::rename(temp_path.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp_path.c_str());
    return false;
  }
  SyncDirectoryOf(path);
  return true;
}

SaveFileBytes ReadSaveFileBytes(const std::string& path) {
  SaveFileBytes result;
  // Non-blocking so that a pipe by that name cannot hang the game; anything but
  // a plain file counts as no save.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return result;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return result;
  }
  bool ok = ReadUpTo(fd, result.bytes, kSaveHeaderSize);
  if (ok) {
    if (const std::optional<std::size_t> length = SaveFileLength(result.bytes)) {
      // The count is not trusted yet: read no further than the file goes.
      const auto file_size = static_cast<std::size_t>(std::max<off_t>(info.st_size, 0));
      ok = ReadUpTo(fd, result.bytes, std::min(*length, std::max(file_size, result.bytes.size())));
    }
  }
  ok = (::close(fd) == 0) && ok;
  result.outcome = ok ? SaveReadOutcome::Read : SaveReadOutcome::Failed;
  if (!ok) result.bytes.clear();
  return result;
}

}  // namespace magicshop
