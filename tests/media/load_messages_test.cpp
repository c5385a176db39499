/*
 * Checks the wording of load failures: how a file is named relative to the game folder, and how
 * asset, fault and reason are put together.
 */
#include "media/load_messages.h"

#include <gtest/gtest.h>

namespace magicshop {
namespace {

TEST(NameInGameFolder, IsRelativeOnlyUnderTheFolder) {
  struct Case {
    const char* path;
    const char* folder;
    const char* shown;
  };
  for (const Case c : {Case{"/srv/shop/img/kyaku2.jpg", "/srv/shop", "img/kyaku2.jpg"},
                       Case{"/srv/shop/img/kyaku2.jpg", "/srv/shop/", "img/kyaku2.jpg"},
                       Case{"/img/kyaku2.jpg", "/", "img/kyaku2.jpg"},
                       // A folder whose name merely begins the same is another folder.
                       Case{"/srv/shop2/img/kyaku2.jpg", "/srv/shop", "/srv/shop2/img/kyaku2.jpg"},
                       Case{"/tmp/bell.mid", "/srv/shop", "/tmp/bell.mid"},
                       Case{"/srv/shop", "/srv/shop", "/srv/shop"},
                       Case{"/srv/shop/midi/bell.mid", "", "/srv/shop/midi/bell.mid"}}) {
    // The folder matches only as whole path components, with or without a trailing slash;
    // "/srv/shop2" does not count as inside "/srv/shop". The folder itself, or an empty folder
    // name, leaves the path as it was.
    EXPECT_EQ(media::NameInGameFolder(c.path, c.folder), c.shown) << c.path << " in " << c.folder;
  }
}

TEST(LoadFailureMessage, PutsTheReasonInBrackets) {
  EXPECT_EQ(media::LoadFailureMessage(media::Asset::Picture, media::LoadFault::Unreadable, "img/x.jpg",
                                      "Not a JPEG file"),
            "画像を読み取れませんでした: img/x.jpg（Not a JPEG file）");
  // With no reason given, the message ends after the name and has no empty brackets.
  EXPECT_EQ(media::LoadFailureMessage(media::Asset::Bell, media::LoadFault::CannotOpen, "midi/bell.mid"),
            "ドアベルの音を開けませんでした: midi/bell.mid");
}

}  // namespace
}  // namespace magicshop
