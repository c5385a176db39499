#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

// Writes 8-bit RGB pixels as a baseline JPEG. Throws std::runtime_error when
// the file cannot be written.
void WriteJpeg(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb);

}  // namespace artgen
