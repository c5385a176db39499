#pragma once
// Replacing a whole file safely, with each platform's own calls (posix/,
// windows/).
#include <cstdint>
#include <span>
#include <string>

namespace magicshop {

// Replaces the file `path` (UTF-8) by `bytes` so that a crash, a full disk or
// any other failure leaves either the old file untouched or the whole new one:
// the bytes go to a new file beside it, are flushed to the disk and renamed
// over it. Leftovers of replacements killed before their rename are removed.
// When the folder refuses new files but the file exists, it is overwritten in
// place instead (not atomic, but the data is kept). False when any step
// failed; a new file made for it is then removed.
// On POSIX systems the replaced file's permissions are kept, and a symbolic
// link is written through to its target and stays a link.
bool ReplaceFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace magicshop
