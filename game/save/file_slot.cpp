#include "game/save/file_slot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "game/save/atomic_file.h"
#include "game/save/save_format.h"

namespace magicshop {

namespace {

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

}  // namespace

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

FileSaveSlot::FileSaveSlot(std::string path) : path_(std::move(path)) {}

SaveFileBytes FileSaveSlot::Read() { return ReadSaveFileBytes(path_); }

bool FileSaveSlot::Write(std::span<const std::uint8_t> bytes) { return ReplaceFileAtomically(path_, bytes); }

}  // namespace magicshop
