#include "view/stored_pictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/media/jpeg_fixtures.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_screen.h"
#include "view/session.h"

namespace magicshop::view {
namespace {

class StoredPicturesTest : public ::testing::Test {
 protected:
  StoredPicturesTest() { session.Attach(screen); }

  TForm1& form() { return session.Form(); }

  testing::FakePlatform platform;
  Session session{platform};
  testing::RecordingScreen screen;
  const std::vector<std::uint8_t> wide = testing::EncodeJpeg({.width = 40, .height = 10});
  const std::vector<std::uint8_t> square = testing::EncodeJpeg({.width = 20, .height = 20});
};

// The title shows Image6 alone (Image1 is under its cover, Image4 on the
// hidden game-over panel): its picture goes in before the first frame, the
// others after it, and none is decoded twice.
TEST_F(StoredPicturesTest, TheTitlesPictureGoesInFirstAndTheOthersAfter) {
  const media::StoredPicture stored[] = {{"Image1", square}, {"Image6", wide}, {"Image4", square}};
  PutStoredPictures(session, stored, true);
  ASSERT_TRUE(form().Image6.Picture);
  EXPECT_EQ(form().Image6.Picture->Width, 40);
  EXPECT_EQ(form().Image6.Picture->Height, 10);
  EXPECT_FALSE(form().Image1.Picture);
  EXPECT_FALSE(form().Image4.Picture);

  const auto title = form().Image6.Picture.value();
  PutStoredPictures(session, stored, false);
  EXPECT_EQ(form().Image6.Picture, title);
  for (const TImage* image : {&form().Image1, &form().Image4}) {
    ASSERT_TRUE(image->Picture) << image->Name;
    EXPECT_EQ(image->Picture->Width, 20) << image->Name;
  }
  EXPECT_EQ(screen.error_box_count, 0);
}

TEST_F(StoredPicturesTest, ABrokenPictureGoesToTheErrorBoxAndTheOthersStillGoIn) {
  const std::vector<std::uint8_t> cut(square.begin(), square.begin() + static_cast<long>(square.size() / 2));
  const media::StoredPicture stored[] = {{"Image2", cut}, {"Image3", square}};
  PutStoredPictures(session, stored, false);
  EXPECT_EQ(screen.error_box_count, 1);
  EXPECT_FALSE(form().Image2.Picture);
  EXPECT_TRUE(form().Image3.Picture);
}

// Decoded elsewhere (the desktop decodes on a thread of its own): only the
// window's images take a picture.
TEST_F(StoredPicturesTest, DecodedPicturesGoIntoTheImagesOfTheirNamesOnly) {
  const media::StoredPicture stored[] = {{"Image2", square}, {"Button2", square}, {"Image9", square}};
  const std::vector<media::DecodedPicture> decoded = media::Decode(stored);
  ASSERT_EQ(decoded.size(), 3u);
  PutPictures(session, decoded);
  EXPECT_EQ(form().Image2.Picture, decoded[0].picture);
  EXPECT_FALSE(form().Image1.Picture);
}

// The title's lettering is the game's name in the language's script: an
// image's picture for the session's language replaces the one for all, and
// a picture for another language goes nowhere.
TEST_F(StoredPicturesTest, AnImageTakesThePictureOfTheSessionsLanguage) {
  const media::StoredPicture stored[] = {
      {"Image6", square}, {"Image6", wide, "en"}, {"Image5", square}, {"Image5", wide, "de"}};
  const struct {
    const char* language;
    int title_width;  // Image6's
    int ending_width;  // Image5's
  } cases[] = {{"ja", 20, 20}, {"en", 40, 20}, {"de", 20, 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    session.SetLanguage(c.language);
    PutStoredPictures(session, stored, true);
    PutStoredPictures(session, stored, false);
    ASSERT_TRUE(form().Image6.Picture);
    ASSERT_TRUE(form().Image5.Picture);
    EXPECT_EQ(form().Image6.Picture->Width, c.title_width);
    EXPECT_EQ(form().Image5.Picture->Width, c.ending_width);
    const std::vector<media::DecodedPicture> decoded = media::Decode(stored);
    form().Image6.Picture = nullptr;
    PutPictures(session, decoded);
    ASSERT_TRUE(form().Image6.Picture);
    EXPECT_EQ(form().Image6.Picture->Width, c.title_width) << "decoded elsewhere";
  }
}

}  // namespace
}  // namespace magicshop::view
