#pragma once
// Replacing a whole file safely with plain POSIX calls.
#include <cstdint>
#include <span>
#include <string>

namespace magicshop {

// Replaces the file `path` by `bytes` so that a crash, a full disk or any other
// failure leaves either the old file untouched or the whole new one: the bytes
// go to a new file beside it, are flushed to the disk and renamed over it.
// The replaced file's permissions are kept; a symbolic link is written through
// to its target and stays a link; leftovers of replacements killed before
// their rename are removed. When the folder refuses new files but the file
// exists, it is overwritten in place instead (not atomic, but the data is
// kept). False when any step failed; a new file made for it is then removed.
bool ReplaceFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace magicshop
