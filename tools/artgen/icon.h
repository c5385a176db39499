#pragma once
// The game's icon for menus and launchers: the shop's hanging sign with a
// potion painted on it. One list of shapes feeds both the PNG sizes and the
// scalable SVG, so every size shows the same drawing.
#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

namespace artgen {

// The sizes a desktop looks for in the hicolor theme, in pixels.
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// The icon at `size` x `size` pixels: 8-bit RGBA, straight (not premultiplied)
// alpha, transparent around the sign.
std::vector<std::uint8_t> DrawIcon(int size);

// The same drawing as an SVG document of simple shapes.
std::string IconSvg();

}  // namespace artgen
