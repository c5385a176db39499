#pragma once
// The game keeps every path in UTF-8; Windows takes its file names in UTF-16
// through the calls ending in W (the narrow calls would read them in the
// system's code page and lose every character outside it).
#include <string>
#include <string_view>

namespace magicshop::files {

// Empty for a text that is not UTF-8.
std::wstring WidePath(std::string_view utf8);
std::string Utf8Path(std::wstring_view wide);

}  // namespace magicshop::files
