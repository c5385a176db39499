#pragma once
// A file opened for reading the way the game reads every file it did not
// write itself: without waiting on it (a named pipe by that name must not
// freeze the window) and only when it is a plain file. The one place that
// opens a file for reading on each platform (posix/, windows/).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace magicshop::files {

enum class OpenFault {
  None,
  CannotOpen,  // missing, or no permission
  NotAFile,    // a folder, a pipe, a device
  Unreadable,  // opened, but what it is could not be asked
};

class InputFile {
 public:
  // `path` is UTF-8 on every platform.
  explicit InputFile(const std::string& path);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // None when the file is open and is a plain file.
  OpenFault Fault() const { return fault_; }
  // The file's size when it was opened; it may change while it is read.
  std::uint64_t Size() const { return size_; }
  // Reads into `out` from its current end until it holds `wanted` bytes or
  // the file ends; false on a read error.
  bool ReadUpTo(std::vector<std::uint8_t>& out, std::size_t wanted);
  // Closes the file; false when closing reported an error.
  bool Close();

 private:
  std::intptr_t handle_;  // a descriptor, or a Windows handle
  bool open_ = false;
  OpenFault fault_ = OpenFault::CannotOpen;
  std::uint64_t size_ = 0;
};

}  // namespace magicshop::files
