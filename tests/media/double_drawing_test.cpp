/*
 * Checks how a picture is paired with a drawing of twice its size: the name of the larger file,
 * the comparison of the two pictures, and the load that joins them. The pictures are ramps encoded
 * on the spot, so two sizes of one scene need no stored files. The load tests write them into a
 * scratch folder that each test gets anew, and look at the Double pointer of the result.
 */
#include "media/double_drawing.h"

#include <gtest/gtest.h>

#include "media/jpeg_decoder.h"
#include "tests/media/jpeg_fixtures.h"
#include "tests/support/scratch_folder.h"

namespace magicshop {
namespace {

using testing::EncodeJpeg;
using testing::JpegSpec;

TEST(DoubleDrawingPath, PutsTheSuffixBeforeTheExtension) {
  const struct {
    const char* path;
    const char* larger;
  } cases[] = {
      {"img/mise.jpg", "img/mise@2x.jpg"},
      {"stored/Image5.en.jpg", "stored/Image5.en@2x.jpg"},
      {"C:\\game\\img\\kawa1.jpg", "C:\\game\\img\\kawa1@2x.jpg"},
      {"old.v1/picture", "old.v1/picture@2x"},
  };
  // Only a dot in the last path component starts the extension: "Image5.en.jpg" splits at its
  // second dot, and the dot in "old.v1" belongs to a folder, so the suffix goes at the end.
  for (const auto& c : cases) EXPECT_EQ(media::DoubleDrawingPath(c.path), c.larger) << c.path;
}

Picture Decoded(const JpegSpec& shape) { return media::DecodeJpeg(EncodeJpeg(shape), "fixture"); }

// The fixture's ramps run across the whole picture whatever its size, so the
// 32 × 24 one is the 16 × 12 one drawn at twice the size.
TEST(IsDoubleOf, TakesOnlyTheSameSceneAtTwiceTheSize) {
  const Picture picture = Decoded({16, 12});
  EXPECT_TRUE(media::IsDoubleOf(Decoded({32, 24}), picture));
  EXPECT_FALSE(media::IsDoubleOf(Decoded({32, 22}), picture)) << "not twice the height";
  EXPECT_FALSE(media::IsDoubleOf(Decoded({48, 36}), picture)) << "three times";
  // The third field asks for grey: the size fits, but green and blue now follow the red ramp, so
  // only the pixels tell the two apart.
  EXPECT_FALSE(media::IsDoubleOf(Decoded({32, 24, true}), picture)) << "another picture of that size";
  // Zero is twice zero, so a check of the sizes alone would accept two empty pictures.
  EXPECT_FALSE(media::IsDoubleOf(Picture{}, Picture{}));
  Picture short_pixels = Decoded({32, 24});
  // 32 × 24 pixels need 2304 bytes; with 10 left, comparing by Width and Height alone would read
  // past the end.
  short_pixels.Rgb.resize(10);
  EXPECT_FALSE(media::IsDoubleOf(short_pixels, picture));
}

class DecodeWithDouble : public ::testing::Test {
 protected:
  std::string Put(const std::string& name, const JpegSpec& shape) {
    const auto path = dir_.path() / name;
    testing::WriteBytes(path, EncodeJpeg(shape));
    return testing::Utf8(path);
  }
  std::string PathOf(const std::string& name) { return testing::Utf8(dir_.path() / name); }
  testing::ScratchFolder dir_;
};

TEST_F(DecodeWithDouble, TakesTheLargerDrawingBesideThePicture) {
  Put("mise.jpg", {16, 12});
  Put("mise@2x.jpg", {32, 24});
  const Picture picture = media::DecodeWithDouble(PathOf("mise.jpg"), "img/mise.jpg");
  EXPECT_EQ(picture.Width, 16);
  // An assertion that ends the test here, since the next lines dereference the pointer.
  ASSERT_NE(picture.Double, nullptr);
  EXPECT_EQ(picture.Double->Width, 32);
  EXPECT_EQ(picture.Double->Height, 24);
}

// A player who replaced the picture but not its larger drawing sees their own
// picture, enlarged, rather than the drawing it replaced.
TEST_F(DecodeWithDouble, ThePlayersReplacedPictureWinsOverAStaleLargerDrawing) {
  Put("mise.jpg", {16, 12, true});
  Put("mise@2x.jpg", {32, 24});
  const Picture picture = media::DecodeWithDouble(PathOf("mise.jpg"), "img/mise.jpg");
  EXPECT_EQ(picture.Width, 16);
  EXPECT_EQ(picture.Double, nullptr);
}

TEST_F(DecodeWithDouble, AMissingOrBrokenLargerDrawingIsNoError) {
  Put("kawa.jpg", {16, 12});
  EXPECT_EQ(media::DecodeWithDouble(PathOf("kawa.jpg"), "img/kawa.jpg").Double, nullptr);
  // The file now exists and begins as a JPEG does, but stops inside the second marker, so this
  // covers a failed decode where the line above covered a missing file.
  testing::WriteBytes(dir_.path() / "kawa@2x.jpg", std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF});
  EXPECT_EQ(media::DecodeWithDouble(PathOf("kawa.jpg"), "img/kawa.jpg").Double, nullptr);
}

TEST_F(DecodeWithDouble, AMissingPictureIsAnErrorEvenWithItsLargerDrawing) {
  Put("yama@2x.jpg", {32, 24});
  EXPECT_THROW(media::DecodeWithDouble(PathOf("yama.jpg"), "img/yama.jpg"), PlatformError);
}

}  // namespace
}  // namespace magicshop
