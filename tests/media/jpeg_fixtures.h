#pragma once
// JPEG pictures made on the spot with libjpeg's compressor, so decoder tests
// and benchmarks need no picture files in the tree.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace magicshop::testing {

struct JpegSpec {
  int width = 16;
  int height = 16;
  bool grey = false;
  bool progressive = false;
};

// A left-to-right red ramp and a top-to-bottom green ramp over blue 128 (or a
// grey ramp), as JPEG bytes.
std::vector<std::uint8_t> EncodeJpeg(const JpegSpec& spec);

void WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace magicshop::testing
