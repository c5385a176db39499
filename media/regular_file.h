#pragma once
// Reading a whole asset file, refusing anything that is not a plain file or is
// larger than the caller accepts, before reading it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "media/load_messages.h"

namespace magicshop::media {

struct FileRead {
  bool ok = false;
  LoadFault fault = LoadFault::CannotOpen;  // when !ok
  std::vector<std::uint8_t> bytes;
};

// Opens without blocking (a named pipe must not freeze the window), checks
// that it is a regular file of at most `max_bytes`, then reads it.
FileRead ReadRegularFile(const std::string& path, std::size_t max_bytes);

}  // namespace magicshop::media
