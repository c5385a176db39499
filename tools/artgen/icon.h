#pragma once
// The game's icon for menus and launchers: the shop's hanging sign with a
// potion painted on it. One list of shapes feeds both the PNG sizes and the
// scalable SVG, so every size shows the same drawing.
#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

namespace artgen {

// The sizes a desktop looks for in the hicolor theme, in pixels; 192 and 512
// are also those a web app's manifest names.
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256, 192, 512};

// A launcher may cut an app's icon to any shape (a circle, a rounded square)
// out of its middle: this one has an opaque ground to the edges and the sign
// inside the circle of `kMaskableSafeRadius` times its size around the centre.
inline constexpr int kMaskableIconSize = 512;
inline constexpr float kMaskableSafeRadius = 0.4f;

// The icon at `size` x `size` pixels: 8-bit RGBA, straight (not premultiplied)
// alpha, transparent around the sign.
std::vector<std::uint8_t> DrawIcon(int size);

// The sign on an opaque ground, shrunk into the maskable icon's safe circle.
std::vector<std::uint8_t> DrawMaskableIcon(int size);

// The same drawing as an SVG document of simple shapes.
std::string IconSvg();

}  // namespace artgen
