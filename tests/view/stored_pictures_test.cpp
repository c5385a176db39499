#include "view/stored_pictures.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/media/jpeg_fixtures.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_screen.h"
#include "view/picture_drawing.h"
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

// A stored picture's larger drawing goes in with it, and a dense screen is
// given that drawing; a picture without one is given itself at every ratio.
TEST_F(StoredPicturesTest, TheLargerDrawingGoesInAndDenseScreensAreGivenIt) {
  const std::vector<std::uint8_t> larger = testing::EncodeJpeg({.width = 80, .height = 20});
  const media::StoredPicture stored[] = {{"Image6", wide, "", larger}, {"Image1", square}};
  PutStoredPictures(session, stored, false);
  PutStoredPictures(session, stored, true);
  ASSERT_TRUE(form().Image6.Picture);
  ASSERT_TRUE(form().Image1.Picture);
  const Picture& title = *form().Image6.Picture;
  const Picture& plain = *form().Image1.Picture;
  const struct {
    double ratio;
    int title_width;
  } cases[] = {{1.0, 40}, {0.5, 40}, {1.25, 80}, {2.0, 80}, {2.625, 80}};
  for (const auto& c : cases) {
    EXPECT_EQ(DrawingFor(title, c.ratio).Width, c.title_width) << c.ratio;
    EXPECT_EQ(&DrawingFor(plain, c.ratio), &plain) << c.ratio;
  }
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
      {"Image6", square}, {"Image6", wide, "en"}, {"Image5", square}, {"Image5", wide, "de"}, {"Image2", square}};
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

    // One at a time (the page, a task each), and from the last, the
    // language's picture still wins over the one for all that comes after it.
    form().Image6.Picture = form().Image5.Picture = nullptr;
    for (const bool seen : {true, false}) {
      for (std::size_t which = std::size(stored); which-- > 0;) PutStoredPicture(session, stored, which, seen);
    }
    ASSERT_TRUE(form().Image6.Picture);
    ASSERT_TRUE(form().Image5.Picture);
    EXPECT_EQ(form().Image6.Picture->Width, c.title_width) << "one at a time";
    EXPECT_EQ(form().Image5.Picture->Width, c.ending_width) << "one at a time";
  }

  // A change of language in place: the lettered images follow it, and an
  // image with one picture for all keeps the one it has.
  PutStoredPictures(session, stored, true);
  PutStoredPictures(session, stored, false);
  const std::shared_ptr<const Picture> kept = form().Image2.Picture;
  ASSERT_TRUE(kept);
  // Each language's picture is named apart, as the page keeps pictures by name.
  std::set<std::string> sources;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    session.SetLanguage(c.language);
    PutLanguagePictures(session, stored);
    EXPECT_EQ(form().Image6.Picture->Width, c.title_width);
    EXPECT_EQ(form().Image5.Picture->Width, c.ending_width);
    EXPECT_EQ(form().Image2.Picture, kept);
    sources.insert(form().Image6.Picture->Source);
  }
  EXPECT_EQ(sources.size(), 2u) << "the Latin title and the one for the others";
}

}  // namespace
}  // namespace magicshop::view
