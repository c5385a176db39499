/*
 * Checks the decoder from both sides: pictures encoded on the spot must come back as RGB rows of
 * the right size and colours, and broken input must end in a PlatformError that names its source.
 * The parameterised tests write bytes into a scratch folder and decode them by path, while the
 * last two tests hand over bytes together with a source name. Truncated, corrupt and oversized
 * inputs are made by altering a freshly encoded JPEG, so no sample pictures have to be kept.
 */
#include "ui/media/jpeg_decoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/ui/jpeg_fixtures.h"
#include "tests/ui/scratch_dir.h"

namespace magicshop {
namespace {

using testing::EncodeJpeg;
using testing::JpegSpec;

struct GoodCase {
  // Becomes the last part of the test's name, so it must be unique in the suite and hold nothing
  // but letters, digits and underscores.
  const char* name;
  JpegSpec spec;
};

class DecodeGoodJpeg : public ::testing::TestWithParam<GoodCase> {};

TEST_P(DecodeGoodJpeg, GivesRgbRowsOfTheFilesSize) {
  const GoodCase& c = GetParam();
  testing::ScratchDir dir;
  const std::string path = (dir / "picture.jpg").string();
  testing::WriteBytes(path, EncodeJpeg(c.spec));

  const Picture picture = media::DecodeJpeg(path);
  ASSERT_EQ(picture.Width, c.spec.width);
  ASSERT_EQ(picture.Height, c.spec.height);
  ASSERT_EQ(picture.Rgb.size(), static_cast<std::size_t>(c.spec.width * c.spec.height * 3));
  EXPECT_EQ(picture.Source, path);

  // The ramps survive compression: dark at the left, bright at the right, and
  // (in colour) green grows downwards while blue stays near 128.
  auto pixel = [&](int x, int y, int channel) {
    // Rows are packed without padding, three bytes to a pixel: in the 3 x 5 case the green of (2,
    // 4) is byte (4 * 3 + 2) * 3 + 1 = 43 of 45.
    return static_cast<int>(picture.Rgb[static_cast<std::size_t>((y * c.spec.width + x) * 3 + channel)]);
  };
  const int right = c.spec.width - 1;
  const int bottom = c.spec.height - 1;
  // JPEG is lossy, so the ends of the ramps are checked against a margin of 30 and not against
  // exact 0 and 255.
  EXPECT_LT(pixel(0, 0, 0), 30);
  EXPECT_GT(pixel(right, 0, 0), 225);
  if (c.spec.grey) {
    // A grey file still has to fill three channels, all with the same value.
    EXPECT_EQ(pixel(right, bottom, 0), pixel(right, bottom, 1));
    EXPECT_EQ(pixel(right, bottom, 0), pixel(right, bottom, 2));
  } else {
    EXPECT_LT(pixel(0, 0, 1), 30);
    EXPECT_GT(pixel(0, bottom, 1), 225);
    EXPECT_NEAR(pixel(right / 2, bottom / 2, 2), 128, 20);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DecodeGoodJpeg,
                         ::testing::Values(GoodCase{"colour", {200, 200, false, false}},
                                           GoodCase{"grey", {100, 60, true, false}},
                                           GoodCase{"progressive", {120, 90, false, true}},
                                           GoodCase{"progressive_grey", {33, 17, true, true}},
                                           GoodCase{"odd_size", {3, 5, false, false}}),
                         [](const ::testing::TestParamInfo<GoodCase>& info) { return std::string(info.param.name); });

std::vector<std::uint8_t> Truncated() {
  std::vector<std::uint8_t> bytes = EncodeJpeg({64, 64, false, false});
  bytes.resize(bytes.size() / 2);
  return bytes;
}

std::vector<std::uint8_t> TextFile() {
  const std::string text = "this is a note, not a picture\n";
  return {text.begin(), text.end()};
}

std::vector<std::uint8_t> HeaderOnly() {
  std::vector<std::uint8_t> bytes = EncodeJpeg({64, 64, false, false});
  bytes.resize(20);
  return bytes;
}

std::vector<std::uint8_t> CorruptScan() {
  std::vector<std::uint8_t> bytes = EncodeJpeg({64, 64, false, true});
  // Overwrite the middle of the entropy-coded data with markers that cannot
  // appear there.
  for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 16; ++i) bytes[i] = 0xFF;
  return bytes;
}

struct BadCase {
  const char* name;
  // A plain function pointer, so a lambda used here must capture nothing.
  std::vector<std::uint8_t> (*bytes)();  // null: no file at all
};

class DecodeBadJpeg : public ::testing::TestWithParam<BadCase> {};

TEST_P(DecodeBadJpeg, ThrowsAPlatformErrorNamingTheFile) {
  const BadCase& c = GetParam();
  testing::ScratchDir dir;
  const std::string path = (dir / "kyaku2.jpg").string();
  // The "missing" case skips this, whereas "empty" does create a file, of zero bytes.
  if (c.bytes != nullptr) testing::WriteBytes(path, c.bytes());
  try {
    media::DecodeJpeg(path);
    // Reached when nothing was thrown. An exception of another type is not caught below and fails
    // the test too.
    FAIL() << "decoded a bad picture";
  } catch (const PlatformError& error) {
    EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Files, DecodeBadJpeg,
                         ::testing::Values(BadCase{"missing", nullptr}, BadCase{"empty", [] {
                                                                            return std::vector<std::uint8_t>{};
                                                                          }},
                                           BadCase{"not_a_jpeg", TextFile}, BadCase{"truncated", Truncated},
                                           BadCase{"header_only", HeaderOnly},
                                           BadCase{"corrupt_scan", CorruptScan}),
                         [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(DecodeJpegBytes, NamesTheSourceItWasGiven) {
  const std::vector<std::uint8_t> good = EncodeJpeg({8, 8, false, false});
  EXPECT_EQ(media::DecodeJpeg(good, "stored picture of Image2").Source, "stored picture of Image2");
  const std::vector<std::uint8_t> bad = TextFile();
  EXPECT_THROW(
      {
        try {
          media::DecodeJpeg(bad, "stored picture of Image2");
        } catch (const PlatformError& error) {
          EXPECT_NE(std::string(error.what()).find("Image2"), std::string::npos);
          // Thrown again because EXPECT_THROW must see the exception itself; the catch is there to
          // look at the message first.
          throw;
        }
      },
      PlatformError);
}

TEST(DecodeJpegBytes, RefusesAHeaderClaimingAHugePicture) {
  std::vector<std::uint8_t> bytes = EncodeJpeg({16, 16, false, false});
  // Rewrite the frame header's height and width (after FFC0, length, precision)
  // to 65000 x 65000.
  for (std::size_t i = 0; i + 8 < bytes.size(); ++i) {
    // From the marker, bytes 2-3 are the length, 4 the precision, 5-6 the height and 7-8 the
    // width, high byte first: 0xFDE8 is 65000. At three bytes a pixel that claims 12,675,000,000
    // bytes. If no marker matched, the picture would stay valid and the expectation below would
    // fail.
    if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
      bytes[i + 5] = 0xFD;
      bytes[i + 6] = 0xE8;
      bytes[i + 7] = 0xFD;
      bytes[i + 8] = 0xE8;
      break;
    }
  }
  EXPECT_THROW(media::DecodeJpeg(bytes, "huge.jpg"), PlatformError);
}

}  // namespace
}  // namespace magicshop
