#pragma once
#include <cstdint>
#include <vector>

namespace artgen {

// 8-bit RGBA pixels (rows top to bottom, no padding) as a PNG file's bytes:
// non-interlaced, every row unfiltered, the image data deflated with zlib.
// Throws std::runtime_error when the pixel count does not match the size.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace artgen
