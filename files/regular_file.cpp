#include "files/regular_file.h"

#include <algorithm>

#include "files/input_file.h"

namespace magicshop::files {

namespace {

FileRead Failed(ReadFault fault) {
  FileRead result;
  result.fault = fault;
  return result;
}

}  // namespace

FileRead ReadRegularFile(const std::string& path, std::size_t max_bytes) {
  InputFile file(path);
  switch (file.Fault()) {
    case OpenFault::None: break;
    case OpenFault::CannotOpen: return Failed(ReadFault::CannotOpen);
    case OpenFault::NotAFile: return Failed(ReadFault::NotAFile);
    case OpenFault::Unreadable: return Failed(ReadFault::Unreadable);
  }
  if (file.Size() > max_bytes) return Failed(ReadFault::TooLarge);

  // The size may change while we read: read up to one byte past the limit to
  // notice a file that grew beyond it.
  FileRead result;
  std::size_t wanted = static_cast<std::size_t>(file.Size()) + 1;
  for (;;) {
    if (!file.ReadUpTo(result.bytes, wanted)) return Failed(ReadFault::Unreadable);
    if (result.bytes.size() < wanted) break;  // the file ended
    if (result.bytes.size() > max_bytes) return Failed(ReadFault::TooLarge);
    wanted = std::min(max_bytes + 1, wanted * 2 + 4096);
  }
  result.ok = true;
  return result;
}

}  // namespace magicshop::files
