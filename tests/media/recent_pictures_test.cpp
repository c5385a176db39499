#include "media/recent_pictures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace magicshop::media {
namespace {

// Decodes nothing: a picture that names its file, and a list of the files read.
struct CountingDecode {
  // A pointer, so that a copy of the decoder still writes to the test's own list.
  std::vector<std::string>* reads;
  std::set<std::string> broken;
  Picture operator()(const std::string& path) const {
    // Logged before the throw, so failed loads count as reads too.
    reads->push_back(path);
    if (broken.count(path) != 0) throw PlatformError("cannot open " + path);
    Picture picture;
    picture.Source = path;
    return picture;
  }
};

TEST(RecentPictures, KeepsTheLastPathsAndDecodesOthersAgain) {
  std::vector<std::string> reads;
  RecentPictures pictures(2, CountingDecode{&reads, {}});
  const auto shop = pictures.Get("/img/mise.jpg");
  const auto first = pictures.Get("/img/a.jpg");
  EXPECT_EQ(pictures.Get("/img/mise.jpg"), shop);  // the same picture, not decoded again
  pictures.Get("/img/b.jpg");                       // pushes out a.jpg, the least recent
  // The request for mise.jpg before b.jpg made it the more recent of the two kept; evicting by age
  // of loading would have dropped it.
  EXPECT_EQ(pictures.Get("/img/mise.jpg"), shop);
  const auto again = pictures.Get("/img/a.jpg");
  EXPECT_NE(again, first);
  EXPECT_EQ(again->Source, "/img/a.jpg");
  EXPECT_EQ(reads, (std::vector<std::string>{"/img/mise.jpg", "/img/a.jpg", "/img/b.jpg", "/img/a.jpg"}));
}

TEST(RecentPictures, AFailedLoadFailsAgainAndKeepsNothing) {
  std::vector<std::string> reads;
  RecentPictures pictures(4, CountingDecode{&reads, {"/img/gone.jpg"}});
  EXPECT_THROW(pictures.Get("/img/gone.jpg"), PlatformError);
  EXPECT_THROW(pictures.Get("/img/gone.jpg"), PlatformError);
  // Two reads for two requests: the failure itself is not remembered.
  EXPECT_EQ(reads.size(), 2u);
}

TEST(RecentPictures, NoRoomKeepsNothing) {
  std::vector<std::string> reads;
  RecentPictures pictures(0, CountingDecode{&reads, {}});
  pictures.Get("/img/mise.jpg");
  pictures.Get("/img/mise.jpg");
  EXPECT_EQ(reads.size(), 2u);
}

}  // namespace
}  // namespace magicshop::media
