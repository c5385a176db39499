#pragma once
// The how-to-play page: one HTML page per language (docs/help/), shown by the
// desktop in a window of its own and by the web page under a link. Its
// pictures are the game's own, referred to as ../img/<name>.jpg.
#include <string_view>

namespace magicshop::view {

inline constexpr std::string_view kHelpTitle = "遊び方";
// The page of a language is help.<language>.html; the Japanese one stands in
// for a language that has none yet.
inline constexpr std::string_view kHelpPage = "help.ja.html";

}  // namespace magicshop::view
