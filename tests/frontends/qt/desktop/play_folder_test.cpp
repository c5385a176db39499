/*
 * Follows a start of the game through its folders: PictureSources and FindPictures locate the
 * installed pictures, ChoosePlayFolder picks a folder from a StartPlace, CreatePlayFolder makes it
 * and LinkPictures puts the img and midi links in it. A PlayFolder carries the decision between
 * them; its pictures are the links' target, or nullopt when the folder needs no links. Failures
 * arrive as FolderError and are compared by kind. Tests that touch the disk work in scratch
 * folders.
 */
#include "frontends/qt/desktop/play_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "tests/frontends/qt/desktop/scratch_folder.h"

namespace magicshop::desktop {
namespace {

namespace fs = std::filesystem;
using testing::MakePictures;
using testing::ScratchFolder;
using testing::WriteText;

// Follows symbolic links, so it can show where a link leads. A file that cannot be opened reads as
// an empty string, which fails a comparison with real text.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Any exception other than FolderError passes through and fails the test. ADD_FAILURE does not
// return, so the kind after it only completes the function.
FolderError::Kind KindOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const FolderError& error) {
    return error.kind();
  }
  ADD_FAILURE() << "no FolderError";
  return FolderError::Kind::kCannotPrepare;
}

// The assets path is resolved against the executable's folder: "/opt/game/bin" with "../../assets"
// gives "/opt/assets". An empty one adds no source.
TEST(PictureSources, InstallBesideTheExecutableThenTheBuildsAssets) {
  EXPECT_EQ(PictureSources("/opt/game/bin", "../../assets"),
            (std::vector<fs::path>{"/opt/game/share/magicshop", "/opt/assets"}));
  EXPECT_EQ(PictureSources("/usr/bin", ""), (std::vector<fs::path>{"/usr/share/magicshop"}));
}

TEST(FindPictures, TakesTheFirstSourceWithBothFolders) {
  ScratchFolder scratch;
  // Has img but no midi, so it must be passed over; "second" then wins over "third" by order
  // alone.
  WriteText(scratch / "img-only" / "img" / "mise.jpg", "picture");
  MakePictures(scratch / "second");
  MakePictures(scratch / "third");
  EXPECT_EQ(FindPictures({scratch / "missing", scratch / "img-only", scratch / "second", scratch / "third"}),
            scratch / "second");
  EXPECT_EQ(FindPictures({scratch / "missing", scratch / "img-only"}), std::nullopt);
  EXPECT_EQ(FindPictures({}), std::nullopt);
}

TEST(UserFolder, FollowsXdgDataHomeOnlyWhenAbsolute) {
  struct Case {
    const char* xdg_data_home;
    const char* home;
    const char* folder;
  };
  const Case cases[] = {
      {"/data", "/home/p", "/data/magicshop"},
      {"", "/home/p", "/home/p/.local/share/magicshop"},
      {"relative/data", "/home/p", "/home/p/.local/share/magicshop"},
      {"/data", "", "/data/magicshop"},
  };
  for (const Case& c : cases) EXPECT_EQ(UserFolder(c.xdg_data_home, c.home), fs::path(c.folder)) << c.xdg_data_home;

  EXPECT_EQ(KindOf([] { UserFolder("", ""); }), FolderError::Kind::kNoHome);
  // The home must be absolute too: a relative one is refused just like an empty one.
  EXPECT_EQ(KindOf([] { UserFolder("data", "home"); }), FolderError::Kind::kNoHome);
}

// A machine with the game installed, a start folder and a home.
class ChoosePlayFolderTest : public ::testing::Test {
 protected:
  ChoosePlayFolderTest() {
    MakePictures(install());
    fs::create_directories(start());
    place_.start_dir = start();
    place_.home = scratch_ / "home";
    // The first source does not exist, so the search has to go on to the install.
    place_.picture_sources = {scratch_ / "missing-install", install()};
  }
  fs::path install() const { return scratch_ / "prefix" / "share" / "magicshop"; }
  fs::path start() const { return scratch_ / "start"; }
  fs::path user() const { return scratch_ / "home" / ".local" / "share" / "magicshop"; }

  ScratchFolder scratch_;
  StartPlace place_;
};

TEST_F(ChoosePlayFolderTest, AStartFolderWithoutPicturesPlaysInTheUsersFolderWithLinks) {
  const PlayFolder play = ChoosePlayFolder(place_);
  EXPECT_EQ(play.folder, user());
  // Compared in canonical form, since the temporary folder may itself be reached through a link.
  EXPECT_EQ(play.pictures, fs::canonical(install()));
  EXPECT_FALSE(fs::exists(user())) << "choosing writes nothing";
}

TEST_F(ChoosePlayFolderTest, AStartFolderWithItsOwnPicturesPlaysThereAsItIs) {
  MakePictures(start());
  const PlayFolder play = ChoosePlayFolder(place_);
  EXPECT_EQ(play.folder, start());
  EXPECT_EQ(play.pictures, std::nullopt);

  // A search of this list alone would find nothing and throw kNoPictures.
  place_.picture_sources = {scratch_ / "missing-install"};  // no install needed then
  EXPECT_EQ(ChoosePlayFolder(place_).folder, start());
}

TEST_F(ChoosePlayFolderTest, AStartFolderWithAnImgFolderOfOtherPicturesIsNoGameFolder) {
  // An img folder alone is no sign of the game: this one has no mise.jpg, and there is no midi
  // beside it.
  WriteText(start() / "img" / "holiday.jpg", "photo");
  EXPECT_EQ(ChoosePlayFolder(place_).folder, user());
}

TEST_F(ChoosePlayFolderTest, AStartFolderLinkedEarlierPlaysThereAndGetsItsLinksChecked) {
  // No picture can be found through this link. That img is a link is enough to play here, and
  // pictures is set so that LinkPictures can repair it.
  fs::create_directory_symlink(scratch_ / "old-prefix" / "img", start() / "img");  // dangling
  const PlayFolder play = ChoosePlayFolder(place_);
  EXPECT_EQ(play.folder, start());
  EXPECT_EQ(play.pictures, fs::canonical(install()));
}

TEST_F(ChoosePlayFolderTest, TheInstallFolderItselfIsNeverPlayedIn) {
  place_.start_dir = install();  // it has img/, but a save there would write into the install
  EXPECT_EQ(ChoosePlayFolder(place_).folder, user());

  // Chosen explicitly, the install is an error; as a mere start folder it is passed over for the
  // user's folder.
  place_.chosen_dir = install();
  EXPECT_EQ(KindOf([this] { ChoosePlayFolder(place_); }), FolderError::Kind::kInstallFolder);
}

TEST_F(ChoosePlayFolderTest, DirChoosesTheFolderAndLinksItUnlessItHasPictures) {
  MakePictures(start());  // not used: --dir wins
  place_.chosen_dir = scratch_ / "chosen";
  PlayFolder play = ChoosePlayFolder(place_);
  EXPECT_EQ(play.folder, scratch_ / "chosen");
  EXPECT_EQ(play.pictures, fs::canonical(install()));

  // The same choice with pictures of its own now asks for no links.
  MakePictures(scratch_ / "chosen");
  play = ChoosePlayFolder(place_);
  EXPECT_EQ(play.folder, scratch_ / "chosen");
  EXPECT_EQ(play.pictures, std::nullopt);
}

TEST_F(ChoosePlayFolderTest, XdgDataHomeNamesTheUsersFolder) {
  place_.xdg_data_home = (scratch_ / "data").string();
  EXPECT_EQ(ChoosePlayFolder(place_).folder, scratch_ / "data" / "magicshop");
  place_.xdg_data_home = "data";  // relative: ignored
  EXPECT_EQ(ChoosePlayFolder(place_).folder, user());
}

TEST_F(ChoosePlayFolderTest, AStartFolderThatIsGoneCountsAsOneWithoutPictures) {
  place_.start_dir.clear();
  EXPECT_EQ(ChoosePlayFolder(place_).folder, user());
}

TEST_F(ChoosePlayFolderTest, NoPicturesAnywhereNamesEveryPlaceLookedAt) {
  place_.picture_sources = {scratch_ / "a" / "share" / "magicshop", scratch_ / "assets"};
  // Caught here and not through KindOf because the paths are checked as well.
  try {
    ChoosePlayFolder(place_);
    FAIL() << "no error";
  } catch (const FolderError& error) {
    EXPECT_EQ(error.kind(), FolderError::Kind::kNoPictures);
    EXPECT_EQ(error.paths(), place_.picture_sources);
  }
  // Choosing a folder does not lift the need for pictures when it has none itself.
  place_.chosen_dir = scratch_ / "chosen";
  EXPECT_EQ(KindOf([this] { ChoosePlayFolder(place_); }), FolderError::Kind::kNoPictures);
}

TEST_F(ChoosePlayFolderTest, NoHomeMattersOnlyWhenTheUsersFolderIsWanted) {
  place_.home.clear();
  EXPECT_EQ(KindOf([this] { ChoosePlayFolder(place_); }), FolderError::Kind::kNoHome);
  // With a folder chosen, the user's folder is never worked out, so the empty home no longer
  // matters.
  place_.chosen_dir = scratch_ / "chosen";
  EXPECT_EQ(ChoosePlayFolder(place_).folder, scratch_ / "chosen");
}

TEST(CreatePlayFolder, MakesTheFolderAndItsParentsForThePlayerAlone) {
  ScratchFolder scratch;
  const fs::path folder = scratch / "home/.local/share/magicshop";
  CreatePlayFolder(folder);
  ASSERT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);

  // An existing folder is left as the player set it.
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  // The mode is now 0750, unlike the 0700 of a new folder, so a call that reset it would show.
  CreatePlayFolder(folder);
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all,
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);

  WriteText(scratch / "file", "x");
  // A plain file fails both in the folder's own place and, next, in that of a parent.
  EXPECT_EQ(KindOf([&] { CreatePlayFolder(scratch / "file"); }), FolderError::Kind::kCannotPrepare);
  EXPECT_EQ(KindOf([&] { CreatePlayFolder(scratch / "file" / "below"); }), FolderError::Kind::kCannotPrepare);
}

class LinkPicturesTest : public ::testing::Test {
 protected:
  LinkPicturesTest() {
    MakePictures(install());
    fs::create_directories(folder());
  }
  fs::path install() const { return scratch_ / "prefix" / "share" / "magicshop"; }
  fs::path folder() const { return scratch_ / "play"; }
  PlayFolder play() const { return {folder(), install()}; }
  // Checks the path stored in each link first, then reads a file through it to show that it
  // resolves.
  void ExpectLinkedToInstall() const {
    for (const char* name : {"img", "midi"}) {
      EXPECT_TRUE(fs::is_symlink(folder() / name)) << name;
      EXPECT_EQ(fs::read_symlink(folder() / name), install() / name) << name;
    }
    EXPECT_EQ(ReadText(folder() / "img" / "mise.jpg"), "picture");
    EXPECT_EQ(ReadText(folder() / "midi" / "bell.mid"), "bell");
  }

  ScratchFolder scratch_;
};

TEST_F(LinkPicturesTest, MakesBothLinksInAFreshFolder) {
  LinkPictures(play());
  ExpectLinkedToInstall();
  LinkPictures(play());  // again: nothing to do
  ExpectLinkedToInstall();
}

TEST_F(LinkPicturesTest, RepairsLinksThatPointNowhereOrToAnotherInstall) {
  MakePictures(scratch_ / "old-prefix");
  // This link dangles while the next leads to a complete but different install: a target that
  // works is not enough, it must be the current one.
  fs::create_directory_symlink(scratch_ / "removed-prefix" / "img", folder() / "img");
  fs::create_directory_symlink(scratch_ / "old-prefix" / "midi", folder() / "midi");
  LinkPictures(play());
  ExpectLinkedToInstall();
  // Replacing a link must remove the link alone, not what lies behind it.
  EXPECT_TRUE(fs::exists(scratch_ / "old-prefix" / "midi" / "bell.mid")) << "the old target is not touched";
}

TEST_F(LinkPicturesTest, LeavesTheSaveAndThePlayersOwnFoldersAlone) {
  WriteText(folder() / "data.dat", "saved game");
  // Only midi is the player's own; img is still free and must get its link, so each name is
  // decided separately.
  WriteText(folder() / "midi" / "bell.mid", "my own bell");
  // The time is compared as well as the text, since rewriting the same bytes would leave the text
  // equal.
  const auto saved_at = fs::last_write_time(folder() / "data.dat");
  LinkPictures(play());
  EXPECT_EQ(ReadText(folder() / "data.dat"), "saved game");
  EXPECT_EQ(fs::last_write_time(folder() / "data.dat"), saved_at);
  EXPECT_FALSE(fs::is_symlink(folder() / "midi"));
  EXPECT_EQ(ReadText(folder() / "midi" / "bell.mid"), "my own bell");
  EXPECT_EQ(fs::read_symlink(folder() / "img"), install() / "img");
}

TEST_F(LinkPicturesTest, AFileInTheWayIsAnErrorAndStaysAsItWas) {
  WriteText(folder() / "img", "not a folder");
  EXPECT_EQ(KindOf([this] { LinkPictures(play()); }), FolderError::Kind::kCannotPrepare);
  EXPECT_EQ(ReadText(folder() / "img"), "not a folder");
}

TEST_F(LinkPicturesTest, AFolderWithItsOwnPicturesGetsNoLinks) {
  LinkPictures({folder(), std::nullopt});
  // symlink_status looks at the link itself; a plain exists follows it and would miss a dangling
  // one.
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder() / "img")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder() / "midi")));
}

}  // namespace
}  // namespace magicshop::desktop
