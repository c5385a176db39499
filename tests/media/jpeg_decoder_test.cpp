/*
 * Checks the JPEG decoder against pictures encoded on the spot and against files broken in known
 * ways. Two parameterized suites share one pattern: a table row says what to write, and the test
 * body writes it into a scratch folder, decodes it and compares. Good rows check size and colours;
 * bad rows check the exact message, with loads run through LoadError() so that one that blocks on
 * a pipe cannot hang the run. A last test covers decoding from memory.
 */
#include "media/jpeg_decoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/media/jpeg_fixtures.h"
#include "tests/media/load_error.h"
#include "tests/support/scratch_folder.h"

namespace magicshop {
namespace {

using testing::EncodeJpeg;
using testing::JpegSpec;

struct GoodCase {
  const char* name;
  JpegSpec spec;
};

class DecodeGoodJpeg : public ::testing::TestWithParam<GoodCase> {};

TEST_P(DecodeGoodJpeg, GivesRgbRowsOfTheFilesSize) {
  const GoodCase& c = GetParam();
  testing::ScratchFolder dir;
  const std::string path = (dir.path() / "picture.jpg").string();
  testing::WriteBytes(path, EncodeJpeg(c.spec));

  const Picture picture = media::DecodeJpeg(path, "img/picture.jpg");
  // The size checks are assertions because the pixel lookups below index by the expected size and
  // would run outside a smaller buffer.
  ASSERT_EQ(picture.Width, c.spec.width);
  ASSERT_EQ(picture.Height, c.spec.height);
  ASSERT_EQ(picture.Rgb.size(), static_cast<std::size_t>(c.spec.width * c.spec.height * 3));
  EXPECT_EQ(picture.Source, path);

  // The ramps survive compression: dark at the left, bright at the right, and
  // (in colour) green grows downwards while blue stays near 128.
  auto pixel = [&](int x, int y, int channel) {
    // Rows follow each other without padding, three bytes a pixel: in a picture 3 wide, the red of
    // (2, 1) is at (1 * 3 + 2) * 3 = 15.
    return static_cast<int>(picture.Rgb[static_cast<std::size_t>((y * c.spec.width + x) * 3 + channel)]);
  };
  const int right = c.spec.width - 1;
  const int bottom = c.spec.height - 1;
  // JPEG is lossy, so the ends of the ramp only have to come near 0 and 255.
  EXPECT_LT(pixel(0, 0, 0), 30);
  EXPECT_GT(pixel(right, 0, 0), 225);
  // A grey file must still come out as three equal channels; it has no ramp downwards to check.
  if (c.spec.grey) {
    EXPECT_EQ(pixel(right, bottom, 0), pixel(right, bottom, 1));
    EXPECT_EQ(pixel(right, bottom, 0), pixel(right, bottom, 2));
  } else {
    EXPECT_LT(pixel(0, 0, 1), 30);
    EXPECT_GT(pixel(0, bottom, 1), 225);
    EXPECT_NEAR(pixel(right / 2, bottom / 2, 2), 128, 20);
  }
}

// The fields are width, height, grey and progressive. 33 × 17 and 3 × 5 are not multiples of
// JPEG's 8 × 8 blocks, so the padding at the right and bottom edges has to be cut off.
INSTANTIATE_TEST_SUITE_P(Kinds, DecodeGoodJpeg,
                         ::testing::Values(GoodCase{"colour", {200, 200, false, false}},
                                           GoodCase{"grey", {100, 60, true, false}},
                                           GoodCase{"progressive", {120, 90, false, true}},
                                           GoodCase{"progressive_grey", {33, 17, true, true}},
                                           GoodCase{"odd_size", {3, 5, false, false}}),
                         [](const ::testing::TestParamInfo<GoodCase>& info) { return std::string(info.param.name); });

namespace fs = std::filesystem;

// Taking a vector lets the callers pass a braced pair of text iterators, whose characters become
// bytes.
void Write(const fs::path& path, const std::vector<std::uint8_t>& bytes) { testing::WriteBytes(path, bytes); }

// libjpeg by itself only warns when the data ends early and fills in the rest; the case expects a
// failure all the same.
void Truncated(const fs::path& path) {
  std::vector<std::uint8_t> bytes = EncodeJpeg({64, 64, false, false});
  bytes.resize(bytes.size() / 2);
  Write(path, bytes);
}

void TextFile(const fs::path& path) {
  const std::string text = "this is a note, not a picture\n";
  Write(path, {text.begin(), text.end()});
}

void HeaderOnly(const fs::path& path) {
  std::vector<std::uint8_t> bytes = EncodeJpeg({64, 64, false, false});
  // The start marker (2 bytes) and the JFIF segment (18 bytes) survive, so the file is
  // recognisably a JPEG but never states a size.
  bytes.resize(20);
  Write(path, bytes);
}

void CorruptScan(const fs::path& path) {
  std::vector<std::uint8_t> bytes = EncodeJpeg({64, 64, false, true});
  // Overwrite the middle of the entropy-coded data with markers that cannot
  // appear there.
  for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 16; ++i) bytes[i] = 0xFF;
  Write(path, bytes);
}

// A small picture whose frame header (after FFC0, length, precision) claims
// another size; its scan is far too short for that size.
void ClaimingSize(const fs::path& path, int width, int height) {
  std::vector<std::uint8_t> bytes = EncodeJpeg({16, 16, false, false});
  for (std::size_t i = 0; i + 8 < bytes.size(); ++i) {
    // C0 marks a baseline frame, which is why the picture is not progressive: that would have C2
    // here. The loop's bound keeps i + 8 inside the data.
    if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
      // Height comes before width, each with its high byte first: 4097 is stored as 16, 1. Two
      // bytes hold at most 65535, so 65000 still fits.
      bytes[i + 5] = static_cast<std::uint8_t>(height >> 8);
      bytes[i + 6] = static_cast<std::uint8_t>(height);
      bytes[i + 7] = static_cast<std::uint8_t>(width >> 8);
      bytes[i + 8] = static_cast<std::uint8_t>(width);
      break;
    }
  }
  Write(path, bytes);
}

constexpr const char* kCannotOpen = "画像を開けませんでした: img/kyaku2.jpg";
constexpr const char* kNotAFile = "画像ファイルではありません: img/kyaku2.jpg";
constexpr const char* kTooLarge = "画像が大きすぎます: img/kyaku2.jpg";
// The open bracket at the end tells the test to compare only the start, as the reason's wording is
// the library's.
constexpr const char* kUnreadable = "画像を読み取れませんでした: img/kyaku2.jpg（";  // then libjpeg's reason

struct BadCase {
  const char* name;
  void (*arrange)(const fs::path&);  // makes what lies at the picture's path
  const char* message;               // the whole message, or its start when it ends in "（"
};

class DecodeBadJpeg : public ::testing::TestWithParam<BadCase> {};

TEST_P(DecodeBadJpeg, ThrowsAJapaneseMessageNamingTheFileAndTheFault) {
  const BadCase& c = GetParam();
  testing::ScratchFolder dir;
  const fs::path path = dir.path() / "kyaku2.jpg";
  c.arrange(path);
  // `path` goes along so that LoadError() can release a load stuck on the named pipe.
  const std::string error = testing::LoadError([&] { media::DecodeJpeg(path.string(), "img/kyaku2.jpg"); }, path);
  const std::string expected = c.message;
  if (expected.ends_with("（")) {
    EXPECT_TRUE(error.starts_with(expected) && error.ends_with("）")) << error;
    // The message must be longer than its start plus the closing bracket, or the brackets would be
    // empty.
    EXPECT_GT(error.size(), expected.size() + std::string("）").size()) << "no reason given: " << error;
  } else {
    EXPECT_EQ(error, expected);
  }
}

// The limits are tried on both sides: the largest allowed value must get past the size check and
// fail later as unreadable, one more must be refused as too large. A 65000 × 65000 picture would
// need over 12 GB of RGB, so its refusal has to come from the header. The lambdas capture nothing,
// as they must to become plain function pointers.
const BadCase kBadCases[] = {
    BadCase{"missing", [](const fs::path&) {}, kCannotOpen},
    BadCase{"empty", [](const fs::path& p) { Write(p, {}); }, kUnreadable},
    BadCase{"not_a_jpeg", TextFile, kUnreadable}, BadCase{"truncated", Truncated, kUnreadable},
    BadCase{"header_only", HeaderOnly, kUnreadable}, BadCase{"corrupt_scan", CorruptScan, kUnreadable},
    BadCase{"folder", [](const fs::path& p) { fs::create_directory(p); }, kNotAFile},
#ifndef _WIN32
    BadCase{"named_pipe", testing::MakePipe, kNotAFile},
#endif
    BadCase{"file_over_8_mb",
            [](const fs::path& p) { testing::MakeSparseFile(p, media::kMaxPictureFileBytes + 1); }, kTooLarge},
    // 8 MB exactly is read, and found to be no picture.
    BadCase{"file_of_8_mb", [](const fs::path& p) { testing::MakeSparseFile(p, media::kMaxPictureFileBytes); },
            kUnreadable},
    BadCase{"header_4097_wide", [](const fs::path& p) { ClaimingSize(p, 4097, 16); }, kTooLarge},
    BadCase{"header_4097_tall", [](const fs::path& p) { ClaimingSize(p, 16, 4097); }, kTooLarge},
    BadCase{"header_65000_square", [](const fs::path& p) { ClaimingSize(p, 65000, 65000); }, kTooLarge},
    // 4096 is allowed: the decoder goes on, and finds the scan too short.
    BadCase{"header_4096_wide", [](const fs::path& p) { ClaimingSize(p, 4096, 16); }, kUnreadable},
};

INSTANTIATE_TEST_SUITE_P(
    Files, DecodeBadJpeg, ::testing::ValuesIn(kBadCases),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(DecodeJpegBytes, NamesTheSourceItWasGiven) {
  const std::vector<std::uint8_t> good = EncodeJpeg({8, 8, false, false});
  EXPECT_EQ(media::DecodeJpeg(good, "stored picture of Image2").Source, "stored picture of Image2");
  const std::string text = "this is a note, not a picture";
  const std::vector<std::uint8_t> bad(text.begin(), text.end());
  EXPECT_THROW(
      {
        try {
          media::DecodeJpeg(bad, "stored picture of Image2");
        } catch (const PlatformError& error) {
          EXPECT_NE(std::string(error.what()).find("Image2"), std::string::npos);
          // Rethrown after its message is checked, since EXPECT_THROW passes only if the exception
          // leaves the block.
          throw;
        }
      },
      PlatformError);
}

}  // namespace
}  // namespace magicshop
