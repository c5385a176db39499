#pragma once
// The how-to-play page: one HTML page per language (docs/help/), shown by the
// desktop in a window of its own and by the web page under a link. Its
// pictures are the game's own, referred to as ../img/<name>.jpg.
#include <string_view>

namespace magicshop::view {

inline constexpr std::string_view kHelpTitle = "遊び方";
// The page in the game's language: its file name is translated with the texts,
// so a language with a page of its own names it in its catalogue.
inline constexpr std::string_view kHelpPage = "help.ja.html";

}  // namespace magicshop::view
