/*
 * Loads and stores a save as one file. A load reads the fixed header, asks SaveFileLength how long
 * the whole save is, then extends the same buffer to that length; a store passes everything to
 * ReplaceFileAtomically. A file that fails to open returns the default result, while a read or
 * close error gives Failed with no bytes.
 */
#include "files/file_slot.h"

#include <algorithm>
#include <optional>

#include "files/atomic_file.h"
#include "files/input_file.h"
#include "game/save/save_format.h"

namespace magicshop {

SaveFileBytes ReadSaveFileBytes(const std::string& path) {
  SaveFileBytes result;
  files::InputFile file(path);
  if (file.Fault() != files::OpenFault::None) return result;
  bool ok = file.ReadUpTo(result.bytes, kSaveHeaderSize);
  if (ok) {
    if (const std::optional<std::size_t> length = SaveFileLength(result.bytes)) {
      // The count is not trusted yet: read no further than the file goes.
      const std::uint64_t size = std::max<std::uint64_t>(file.Size(), result.bytes.size());
      // ReadUpTo takes a total, header included: for a counted length of 500 in a 300-byte file,
      // the target is 300.
      ok = file.ReadUpTo(result.bytes, static_cast<std::size_t>(std::min<std::uint64_t>(*length, size)));
    }
  }
  ok = file.Close() && ok;
  result.outcome = ok ? SaveReadOutcome::Read : SaveReadOutcome::Failed;
  if (!ok) result.bytes.clear();
  return result;
}

std::string FileBeside(const std::string& path, std::string_view name) {
  const std::size_t slash = path.find_last_of("/\\");
  return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + std::string(name);
}

FileSaveSlot::FileSaveSlot(std::string path) : path_(std::move(path)) {}

SaveFileBytes FileSaveSlot::Read() { return ReadSaveFileBytes(path_); }

bool FileSaveSlot::Write(std::span<const std::uint8_t> bytes) { return ReplaceFileAtomically(path_, bytes); }

}  // namespace magicshop
