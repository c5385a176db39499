/*
 * Recognises a replacement's temporary file by name alone: beside data.dat, data.dat.aB3x9Z
 * matches, while data.dat.bak is too short and data.dat.a-3x9Z has a dash.
 */
#include "files/temporary_name.h"

#include <algorithm>

namespace magicshop::files {

bool IsTemporaryName(std::string_view name, std::string_view base) {
  if (name.size() != base.size() + 1 + kTemporarySuffixLength || !name.starts_with(base) || name[base.size()] != '.') {
    return false;
  }
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(base.size()) + 1, name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  });
}

}  // namespace magicshop::files
