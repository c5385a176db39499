#pragma once
// The names of the files a replacement writes before renaming them over the
// file it replaces: the file's own name, a dot and six letters or digits, as
// mkstemp makes them. A save killed before its rename leaves one behind, and
// the next save removes those, and only those.
#include <cstddef>
#include <string_view>

namespace magicshop::files {

inline constexpr std::size_t kTemporarySuffixLength = 6;

bool IsTemporaryName(std::string_view name, std::string_view base);

}  // namespace magicshop::files
