#include "media/double_drawing.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "media/jpeg_decoder.h"

namespace magicshop::media {

namespace {

// Mean difference per colour value (0..255) between the halved larger drawing
// and the picture. Both come from the same scene and differ by their
// compression, a few values; another picture differs by tens.
constexpr std::int64_t kMostMeanDifference = 12;

}  // namespace

bool IsDoubleOf(const Picture& larger, const Picture& picture) {
  if (picture.Width <= 0 || picture.Height <= 0) return false;
  if (larger.Width != picture.Width * 2 || larger.Height != picture.Height * 2) return false;
  const std::size_t w = static_cast<std::size_t>(picture.Width), h = static_cast<std::size_t>(picture.Height);
  if (picture.Rgb.size() < w * h * 3 || larger.Rgb.size() < w * h * 12) return false;
  const std::size_t row = w * 2 * 3;
  std::int64_t total = 0;
  for (std::size_t y = 0; y < h; ++y) {
    const std::uint8_t* top = &larger.Rgb[y * 2 * row];
    const std::uint8_t* bottom = top + row;
    const std::uint8_t* small = &picture.Rgb[y * w * 3];
    for (std::size_t x = 0; x < w * 3; ++x) {
      const std::size_t c = x % 3, at = (x - c) * 2 + c;
      const int halved = (top[at] + top[at + 3] + bottom[at] + bottom[at + 3] + 2) / 4;
      total += std::abs(halved - static_cast<int>(small[x]));
    }
  }
  return total <= kMostMeanDifference * static_cast<std::int64_t>(w * h * 3);
}

Picture WithDouble(Picture picture, std::shared_ptr<const Picture> larger) {
  if (larger && IsDoubleOf(*larger, picture)) picture.Double = std::move(larger);
  return picture;
}

Picture DecodeWithDouble(const std::string& path, const std::string& shown_name) {
  Picture picture = DecodeJpeg(path, shown_name);
  const std::string larger_path = DoubleDrawingPath(path);
  std::error_code error;
  if (!std::filesystem::is_regular_file(larger_path, error)) return picture;
  std::shared_ptr<const Picture> larger;
  try {
    larger = std::make_shared<const Picture>(DecodeJpeg(larger_path, DoubleDrawingPath(shown_name)));
  } catch (const PlatformError&) {
    return picture;  // shown enlarged, as when there is none
  }
  return WithDouble(std::move(picture), std::move(larger));
}

}  // namespace magicshop::media
