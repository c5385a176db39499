// The menu icon: every size a valid RGBA PNG (read back here with zlib, the
// checksums tested), transparent around the sign, the potion showing in the
// middle; the maskable one opaque with the sign inside its safe circle; and
// the scalable SVG.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include <zlib.h>

#include "asset_files.h"

namespace magicshop::testing {
namespace {

struct Png {
  int width = 0, height = 0, bitDepth = 0, colourType = 0, interlace = 0;
  std::vector<std::uint8_t> rgba;
  std::uint8_t At(int x, int y, int channel) const { return rgba[(size_t(y) * size_t(width) + size_t(x)) * 4 + size_t(channel)]; }
};

std::uint32_t BigEndian(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Reads what the generator writes: 8-bit RGBA with unfiltered rows. Anything
// else, a bad checksum or a truncated file throws.
Png ReadPng(const std::vector<std::uint8_t>& b) {
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() < 8 || std::memcmp(b.data(), kSignature, 8) != 0) throw std::runtime_error("no PNG signature");
  Png png;
  std::vector<std::uint8_t> packed;
  bool ended = false;
  for (size_t at = 8; !ended;) {
    if (at + 12 > b.size()) throw std::runtime_error("truncated chunk");
    const std::uint32_t length = BigEndian(&b[at]);
    if (at + 12 + length > b.size()) throw std::runtime_error("truncated chunk data");
    const std::string type(reinterpret_cast<const char*>(&b[at + 4]), 4);
    const std::uint8_t* data = &b[at + 8];
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), &b[at + 4], uInt(length + 4));
    if (crc != BigEndian(data + length)) throw std::runtime_error("bad CRC in " + type);
    if (type == "IHDR") {
      if (length != 13) throw std::runtime_error("bad IHDR");
      png.width = int(BigEndian(data));
      png.height = int(BigEndian(data + 4));
      png.bitDepth = data[8];
      png.colourType = data[9];
      png.interlace = data[12];
    } else if (type == "IDAT") {
      packed.insert(packed.end(), data, data + length);
    } else if (type == "IEND") {
      ended = true;
    }
    at += 12 + length;
  }
  if (png.bitDepth != 8 || png.colourType != 6 || png.interlace != 0) throw std::runtime_error("not 8-bit RGBA");
  const size_t row = size_t(png.width) * 4;
  std::vector<std::uint8_t> raw((row + 1) * size_t(png.height));
  uLongf rawSize = uLongf(raw.size());
  if (uncompress(raw.data(), &rawSize, packed.data(), uLong(packed.size())) != Z_OK || rawSize != raw.size())
    throw std::runtime_error("image data does not inflate to the image's size");
  for (int y = 0; y < png.height; ++y) {
    const std::uint8_t* line = &raw[size_t(y) * (row + 1)];
    if (line[0] != 0) throw std::runtime_error("filtered row");
    png.rgba.insert(png.rgba.end(), line + 1, line + 1 + row);
  }
  return png;
}

TEST(IconFilesTest, EverySizeIsAnRgbaPngOfThatSize) {
  for (const ExpectedIcon& icon : ExpectedIcons()) {
    SCOPED_TRACE(icon.path);
    Png png;
    ASSERT_NO_THROW(png = ReadPng(ReadBytes(AssetDir() + "/" + icon.path)));
    EXPECT_EQ(png.width, icon.size);
    EXPECT_EQ(png.height, icon.size);
  }
}

TEST(IconFilesTest, TheSignHangsOnATransparentGroundWithThePotionInTheMiddle) {
  for (const ExpectedIcon& icon : ExpectedIcons()) {
    SCOPED_TRACE(icon.path);
    const Png png = ReadPng(ReadBytes(AssetDir() + "/" + icon.path));
    const int last = icon.size - 1;
    // The corners beside the bar and below the board's rounded corners.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{last, 0}, std::pair{0, last}, std::pair{last, last}})
      EXPECT_EQ(png.At(x, y, 3), 0) << "corner " << x << "," << y;
    // Between the chains, above the board: the wall shows through (at 16 px
    // the row is shared with the board's edge).
    EXPECT_LT(png.At(icon.size / 2, icon.size * 10 / 64, 3), 96);
    // The potion's body: opaque, purple (more blue and red than green).
    const int cx = icon.size / 2, cy = icon.size * 46 / 64;
    EXPECT_EQ(png.At(cx, cy, 3), 255);
    EXPECT_GT(png.At(cx, cy, 2), png.At(cx, cy, 1) + 30);
    EXPECT_GT(png.At(cx, cy, 0), png.At(cx, cy, 1) + 15);
    // The board beside it: opaque wood, warmer than it is blue.
    const int bx = icon.size * 9 / 64, by = icon.size * 50 / 64;
    EXPECT_EQ(png.At(bx, by, 3), 255);
    EXPECT_GT(png.At(bx, by, 0), png.At(bx, by, 2) + 40);
  }
}

// A launcher may keep no more than the circle of 40 % of the size around the
// centre: the sign lies wholly inside it, on a ground that fills the square.
TEST(IconFilesTest, TheMaskableIconIsOpaqueWithTheSignInsideTheSafeCircle) {
  const Png png = ReadPng(ReadBytes(AssetDir() + "/" + kMaskableIconPath));
  ASSERT_EQ(png.width, kMaskableIconSize);
  ASSERT_EQ(png.height, kMaskableIconSize);
  const int size = kMaskableIconSize;
  const auto same = [&](int x, int y, int u, int v) {
    for (int k = 0; k < 4; ++k)
      if (png.At(x, y, k) != png.At(u, v, k)) return false;
    return true;
  };
  const double safe = 0.4 * size, centre = (size - 1) / 2.0;
  int outside = 0, differing = 0, sign = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      ASSERT_EQ(png.At(x, y, 3), 255) << x << "," << y;
      const bool ground = same(x, y, 0, 0);
      if (std::hypot(x - centre, y - centre) > safe) {
        ++outside;
        if (!ground) ++differing;
      } else if (!ground) {
        ++sign;
      }
    }
  }
  EXPECT_EQ(differing, 0) << "of " << outside << " pixels outside the safe circle";
  // The sign fills much of the circle, not a dot in its middle.
  EXPECT_GT(sign, int(0.4 * 3.14159 * safe * safe));
  // The potion in the middle of the sign, as on the menu icon.
  const int cx = size / 2, cy = size * 59 / 100;
  EXPECT_GT(png.At(cx, cy, 2), png.At(cx, cy, 1) + 30);
  EXPECT_GT(png.At(cx, cy, 0), png.At(cx, cy, 1) + 15);
}

TEST(IconFilesTest, TheScalableIconIsAnSvgOfTheSameBox) {
  const std::vector<std::uint8_t> bytes = ReadBytes(AssetDir() + "/" + kIconSvgPath);
  const std::string svg(bytes.begin(), bytes.end());
  EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
  EXPECT_NE(svg.find("viewBox=\"0 0 64 64\""), std::string::npos);
  EXPECT_GE(svg.find("</svg>"), svg.size() - 8);
  EXPECT_EQ(svg.find("nan"), std::string::npos);
  size_t paths = 0;
  for (size_t at = svg.find("<path d=\"M"); at != std::string::npos; at = svg.find("<path d=\"M", at + 1)) ++paths;
  EXPECT_GE(paths, 8u);
}

TEST(IconFilesTest, ACorruptedPngIsRefused) {
  std::vector<std::uint8_t> bytes = ReadBytes(AssetDir() + "/" + ExpectedIcons()[0].path);
  bytes[45] ^= 0x01;  // inside the image data: its CRC no longer matches
  EXPECT_THROW(ReadPng(bytes), std::runtime_error);
  bytes.resize(bytes.size() / 2);
  EXPECT_THROW(ReadPng(bytes), std::runtime_error);
}

}  // namespace
}  // namespace magicshop::testing
