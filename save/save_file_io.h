#pragma once
// Reading and writing the save slot on disk with plain POSIX calls.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace magicshop {

// Replaces the file `path` by `bytes` so that a crash, a full disk or any other
// failure leaves either the old file untouched or the whole new one: the bytes
// go to a new file beside it, are flushed to the disk and renamed over it.
// The replaced file's permissions are kept; a symbolic link is written through
// to its target and stays a link; leftovers of saves killed before their
// rename are removed. When the folder refuses new files but the file exists,
// it is overwritten in place instead (not atomic, but the game is kept).
// False when any step failed; a new file made for it is then removed again.
bool ReplaceFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

enum class SaveReadOutcome {
  Missing,  // no such file, or nothing that can be opened as a file
  Failed,   // the file is there but reading it failed
  Read,
};

struct SaveFileBytes {
  SaveReadOutcome outcome = SaveReadOutcome::Missing;
  std::vector<std::uint8_t> bytes;
};

// Reads what a load needs of the save file: the fixed block and as many
// entries as it counts, or less if the file ends sooner. Never reads (or
// allocates for) more than that, whatever the file's size or its count says.
SaveFileBytes ReadSaveFileBytes(const std::string& path);

}  // namespace magicshop
