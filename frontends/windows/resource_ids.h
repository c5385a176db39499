#pragma once
// The numbers of the resources built into the program (resources.rc.in), for
// the code that finds them.
#define MAGICSHOP_ICON_RESOURCE 1
#define MAGICSHOP_GAME_FONT_RESOURCE 101
#define MAGICSHOP_CHINESE_FONT_RESOURCE 102
#define MAGICSHOP_BELL_RESOURCE 103

#ifndef RC_INVOKED
namespace magicshop::win {
inline constexpr int kIconResource = MAGICSHOP_ICON_RESOURCE;
inline constexpr int kGameFontResource = MAGICSHOP_GAME_FONT_RESOURCE;
inline constexpr int kChineseFontResource = MAGICSHOP_CHINESE_FONT_RESOURCE;
inline constexpr int kBellResource = MAGICSHOP_BELL_RESOURCE;
}  // namespace magicshop::win
#endif
