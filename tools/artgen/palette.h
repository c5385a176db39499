#pragma once
// The warm storybook palette every picture shares. Scenes tint and mix these
// (Lighter, Darker, Mix) rather than inventing colours of their own, so the
// set keeps one look.
#include "canvas.h"

namespace artgen::pal {

inline constexpr Rgb kInk = Hex(0x2B1D16);        // outlines
inline constexpr Rgb kNight = Hex(0x1E2141);
inline constexpr Rgb kDusk = Hex(0xE5915A);
inline constexpr Rgb kSkyTop = Hex(0x6B9BD1);
inline constexpr Rgb kSkyLow = Hex(0xD6E6E4);
inline constexpr Rgb kCloud = Hex(0xF7F1E3);
inline constexpr Rgb kSnow = Hex(0xF1F3F6);
inline constexpr Rgb kLeafDark = Hex(0x2E5531);
inline constexpr Rgb kLeaf = Hex(0x4F8A3C);
inline constexpr Rgb kLeafLight = Hex(0x93BF4E);
inline constexpr Rgb kEarth = Hex(0x8A6139);
inline constexpr Rgb kSand = Hex(0xD8BE88);
inline constexpr Rgb kWoodDark = Hex(0x5A3519);
inline constexpr Rgb kWood = Hex(0x8E5B2C);
inline constexpr Rgb kWoodLight = Hex(0xC08A4F);
inline constexpr Rgb kStoneDark = Hex(0x58544F);
inline constexpr Rgb kStone = Hex(0x8F897E);
inline constexpr Rgb kStoneLight = Hex(0xC2BAA8);
inline constexpr Rgb kWater = Hex(0x3F7DB2);
inline constexpr Rgb kWaterLight = Hex(0x93C7DE);
inline constexpr Rgb kGold = Hex(0xE6B543);
inline constexpr Rgb kRed = Hex(0xB5392E);
inline constexpr Rgb kPurple = Hex(0x6C4A8E);
inline constexpr Rgb kCream = Hex(0xF3E5C2);
inline constexpr Rgb kSkin = Hex(0xF0C49C);

}  // namespace artgen::pal
