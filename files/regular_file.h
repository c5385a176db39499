#pragma once
// Reading a whole file the game did not write (a picture, the bell), refusing
// anything that is not a plain file or is larger than the caller accepts,
// before reading it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace magicshop::files {

enum class ReadFault {
  CannotOpen,  // missing, or no permission
  NotAFile,    // a folder, a pipe, a device
  TooLarge,    // over the size the caller accepts
  Unreadable,  // reading failed
};

struct FileRead {
  bool ok = false;
  ReadFault fault = ReadFault::CannotOpen;  // when !ok
  std::vector<std::uint8_t> bytes;
};

// Opens `path` (UTF-8) without blocking, checks that it is a regular file of
// at most `max_bytes`, then reads it.
FileRead ReadRegularFile(const std::string& path, std::size_t max_bytes);

}  // namespace magicshop::files
