// Every picture the game loads or embeds is on disk, a baseline JPEG of its
// size, and a real scene rather than a flat fill or a copy of another picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

#include "asset_files.h"
#include "media/double_drawing.h"

namespace magicshop::testing {
namespace {

// The frame marker of a JPEG: 0xC0 for baseline, 0xC2 for progressive, ...
// Returns -1 when no frame header is found before the scan.
int FrameMarker(const std::vector<std::uint8_t>& b) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return -1;
  size_t i = 2;
  while (i + 4 <= b.size()) {
    if (b[i] != 0xFF) return -1;
    int marker = b[i + 1];
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) return marker;
    if (marker == 0xDA) return -1;
    i += 2 + (size_t(b[i + 2]) << 8 | b[i + 3]);
  }
  return -1;
}

// Spread of the pixel values: a flat or near-flat picture shows nothing.
double Spread(const std::vector<std::uint8_t>& rgb) {
  double sum = 0, sq = 0;
  for (std::uint8_t v : rgb) {
    sum += v;
    sq += double(v) * v;
  }
  double n = double(rgb.size());
  return std::sqrt(std::max(0.0, sq / n - (sum / n) * (sum / n)));
}

// Luminance scaled to zero mean and unit spread: two pictures that differ
// only in colour or brightness come out (nearly) the same.
std::vector<double> Structure(const std::vector<std::uint8_t>& rgb) {
  std::vector<double> lum(rgb.size() / 3);
  double sum = 0, sq = 0;
  for (size_t i = 0; i < lum.size(); ++i) {
    lum[i] = 0.299 * rgb[3 * i] + 0.587 * rgb[3 * i + 1] + 0.114 * rgb[3 * i + 2];
    sum += lum[i];
    sq += lum[i] * lum[i];
  }
  double n = double(lum.size()), mean = sum / n;
  double sd = std::sqrt(std::max(1e-9, sq / n - mean * mean));
  for (double& v : lum) v = (v - mean) / sd;
  return lum;
}

double StructureDistance(const std::vector<double>& a, const std::vector<double>& b) {
  double total = 0;
  for (size_t i = 0; i < a.size(); ++i) total += std::abs(a[i] - b[i]);
  return total / double(a.size());
}

// The group a place view belongs to ("img/yama" for img/yama7.jpg), or empty.
std::string PlaceOf(const std::string& path) {
  for (const char* place : {"img/mori", "img/yama", "img/kawa", "img/iseki"})
    if (path.rfind(place, 0) == 0) return place;
  return "";
}

TEST(PictureFilesTest, FrameMarkerTellsBaselineFromProgressive) {
  // Minimal headers: SOI, then an APP0 stub, then the frame marker.
  std::vector<std::uint8_t> baseline = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0, 0x00, 0x02};
  std::vector<std::uint8_t> progressive = baseline;
  progressive[9] = 0xC2;
  EXPECT_EQ(FrameMarker(baseline), 0xC0);
  EXPECT_EQ(FrameMarker(progressive), 0xC2);
  EXPECT_EQ(FrameMarker({0x00, 0x01, 0x02, 0x03}), -1);
}

TEST(PictureFilesTest, EveryPictureIsABaselineJpegOfItsSize) {
  ASSERT_EQ(ExpectedPictures().size(), 59u);
  for (const ExpectedPicture& want : ExpectedPictures()) {
    SCOPED_TRACE(want.path);
    std::vector<std::uint8_t> bytes;
    ASSERT_NO_THROW(bytes = ReadBytes(AssetDir() + "/" + want.path));
    EXPECT_EQ(FrameMarker(bytes), 0xC0) << "not a baseline JPEG";
    Decoded pic;
    ASSERT_NO_THROW(pic = DecodeJpeg(bytes));
    EXPECT_FALSE(pic.progressive);
    EXPECT_EQ(pic.components, 3);
    EXPECT_EQ(pic.width, want.width);
    EXPECT_EQ(pic.height, want.height);
    EXPECT_GT(Spread(pic.rgb), 20.0) << "the picture is nearly one flat colour";
  }
}

// Every picture is drawn again at twice its size beside it, under the name the
// programs look for, and it is the same scene: the rule that pairs them takes it.
TEST(PictureFilesTest, EveryPictureIsDrawnAgainAtTwiceItsSize) {
  for (const ExpectedPicture& want : ExpectedPictures()) {
    const std::string larger_path = media::DoubleDrawingPath(want.path);
    SCOPED_TRACE(larger_path);
    std::vector<std::uint8_t> bytes;
    ASSERT_NO_THROW(bytes = ReadBytes(AssetDir() + "/" + larger_path));
    EXPECT_EQ(FrameMarker(bytes), 0xC0) << "not a baseline JPEG";
    Decoded larger = DecodeJpeg(bytes);
    EXPECT_EQ(larger.width, want.width * 2);
    EXPECT_EQ(larger.height, want.height * 2);
    Decoded single = DecodeJpeg(ReadBytes(AssetDir() + "/" + want.path));
    EXPECT_TRUE(media::IsDoubleOf(Picture{larger.width, larger.height, larger.rgb, {}, {}},
                                  Picture{single.width, single.height, single.rgb, {}, {}}));
  }
}

TEST(PictureFilesTest, StructureDistanceIgnoresColourButSeesContent) {
  // A left/right split, the same split tinted and darkened, and a top/bottom split.
  auto picture = [](bool vertical, int light, int dark) {
    std::vector<std::uint8_t> rgb(16 * 16 * 3);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        for (int ch = 0; ch < 3; ++ch)
          rgb[size_t((y * 16 + x) * 3 + ch)] = std::uint8_t(((vertical ? x : y) < 8) ? light - ch * 10 : dark);
    return rgb;
  };
  auto split = Structure(picture(true, 220, 40));
  EXPECT_LT(StructureDistance(split, Structure(picture(true, 150, 10))), 0.05);
  EXPECT_GT(StructureDistance(split, Structure(picture(false, 220, 40))), 0.9);
}

TEST(PictureFilesTest, ViewsOfOnePlaceDifferInContent) {
  std::map<std::string, std::vector<std::pair<std::string, std::vector<double>>>> places;
  for (const ExpectedPicture& want : ExpectedPictures()) {
    std::string place = PlaceOf(want.path);
    if (!place.empty())
      places[place].emplace_back(want.path, Structure(DecodeJpeg(ReadBytes(AssetDir() + "/" + want.path)).rgb));
  }
  ASSERT_EQ(places.size(), 4u);
  for (const auto& [place, views] : places) {
    for (size_t a = 0; a < views.size(); ++a) {
      for (size_t b = a + 1; b < views.size(); ++b) {
        SCOPED_TRACE(views[a].first + " vs " + views[b].first);
        EXPECT_GT(StructureDistance(views[a].second, views[b].second), 0.2);
      }
    }
  }
}

TEST(PictureFilesTest, TitlePanelAndEndingPanelShowTheSamePicture) {
  EXPECT_EQ(ReadBytes(AssetDir() + "/stored/Image5.jpg"), ReadBytes(AssetDir() + "/stored/Image6.jpg"));
}

}  // namespace
}  // namespace magicshop::testing
