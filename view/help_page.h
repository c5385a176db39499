#pragma once
// The how-to-play page: one HTML page per language (docs/help/), shown by the
// desktop in a window of its own and by the web page under a link. Its
// pictures are the game's own, referred to as ../img/<name>.jpg.
#include <span>
#include <string>
#include <string_view>

namespace magicshop::view {

inline constexpr std::string_view kHelpTitle = "遊び方";

// The pages the game has, by file name (help.<language>.html): every one in
// docs/help when it was built.
std::span<const std::string_view> HelpPages();

// The page to show in `language`: its own, help.<language>.html, when it is
// among `pages`; the Japanese one, the language of the rules, which every
// build has, when it is not.
std::string HelpPage(std::string_view language, std::span<const std::string_view> pages = HelpPages());

}  // namespace magicshop::view
