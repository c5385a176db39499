// Where the Windows game plays, its command line and its lock, on Windows
// (under Wine in the test command).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "frontends/windows/command_line.h"
#include "frontends/windows/folder_lock.h"
#include "frontends/windows/play_place.h"
#include "tests/support/scratch_folder.h"
#include "view/start_texts.h"

namespace magicshop::win {
namespace {

namespace fs = std::filesystem;

// With no --dir, a writable program folder holds both pictures and saves, unless the uninstaller
// lies in it. Otherwise the saves go to `magicshop` under the player's local folder. A --dir
// folder takes the saves even where `writable` is false, and supplies the pictures only if it has
// an `img` of its own.
TEST(PlayPlaceTest, ChoosesByPicturesWritingAndTheChosenFolder) {
  testing::ScratchFolder scratch;
  const fs::path program = scratch.path() / "program";
  const fs::path own = scratch.path() / "own";        // --dir with its own pictures
  const fs::path bare = scratch.path() / "bare";      // --dir without
  const fs::path local = scratch.path() / "local";
  const fs::path installed = scratch.path() / "installed";  // with the installer's uninstaller
  for (const fs::path& folder : {program / "img", own / "img", bare, local, installed / "img"}) {
    fs::create_directories(folder);
  }
  // Both `program` and `installed` have pictures and are tried as writable, so this file is what
  // moves the saves to the local folder.
  std::ofstream(installed / MAGICSHOP_UNINSTALLER) << "MZ";
  const fs::path no_pictures = scratch.path() / "empty";
  fs::create_directories(no_pictures);

  // An empty `place` means a refusal is expected, and `error` is then its text; otherwise `error`
  // stays null and is not read.
  struct Case {
    const char* what;
    fs::path program;
    std::optional<fs::path> chosen;
    bool writable;
    fs::path local;
    std::optional<PlayPlace> place;
    const char* error;
  };
  const Case cases[] = {
      {"portable: writes beside the program", program, {}, true, local, PlayPlace{program, program}, nullptr},
      {"installed: saves in the player's folder", program, {}, false, local, PlayPlace{program, local / "magicshop"}, nullptr},
      {"installed, though it could write", installed, {}, true, local, PlayPlace{installed, local / "magicshop"}, nullptr},
      {"installed without a player's folder", program, {}, false, {}, {}, view::kCannotPrepare},
      {"no pictures beside the program", no_pictures, {}, true, local, {}, view::kNoPictures},
      {"--dir with its own pictures", program, own, false, local, PlayPlace{own, own}, nullptr},
      {"--dir takes the program's pictures", program, bare, false, local, PlayPlace{program, bare}, nullptr},
      {"--dir with no pictures anywhere", no_pictures, bare, true, local, {}, view::kNoPictures},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The writing check is replaced by the case's own answer, since the scratch folders cannot
    // show a folder that refuses writing.
    StartPlace start{c.program, c.chosen, c.local, [&c](const fs::path&) { return c.writable; }};
    PlaceError error{};
    const std::optional<PlayPlace> place = ChoosePlayPlace(start, error);
    // Must stop the test on a mismatch, because `c.place` is dereferenced below whenever `place`
    // is set.
    ASSERT_EQ(place.has_value(), c.place.has_value());
    if (place) {
      EXPECT_EQ(place->pictures, c.place->pictures);
      EXPECT_EQ(place->saves, c.place->saves);
    } else {
      EXPECT_STREQ(error.text, c.error);
      EXPECT_FALSE(error.paths.empty());
    }
  }
}

TEST(PlayPlaceTest, WritingIsTriedForReal) {
  testing::ScratchFolder scratch;
  EXPECT_TRUE(CanWriteIn(scratch.path()));
  // Checked after CanWriteIn has run, so a leftover from its trial would show here.
  EXPECT_TRUE(fs::is_empty(scratch.path())) << "the trial file is left behind";
  EXPECT_FALSE(CanWriteIn(scratch.path() / "missing"));
}

// The inner block sets the locks' lifetimes: `second` is refused while `first` still holds the
// folder, and both are destroyed at the brace, so `after` can take it.
TEST(FolderLockTest, OneGameAFolder) {
  testing::ScratchFolder scratch;
  {
    const FolderLock first(scratch.path());
    EXPECT_EQ(first.outcome(), FolderLock::Outcome::kTaken);
    const FolderLock second(scratch.path());
    EXPECT_EQ(second.outcome(), FolderLock::Outcome::kBusy);
  }
  const FolderLock after(scratch.path());
  EXPECT_EQ(after.outcome(), FolderLock::Outcome::kTaken) << "the lock outlives its game";
  // A folder that does not exist gives its own outcome, distinct from one held by another game.
  const FolderLock nowhere(scratch.path() / "missing");
  EXPECT_EQ(nowhere.outcome(), FolderLock::Outcome::kUnavailable);
}

TEST(CommandLineTest, ReadsTheOptionsAndRefusesTheRest) {
  // Covers both spellings, the value as a separate argument and after an equals sign.
  const CommandLine both = ReadCommandLine({L"--lang", L"en", L"--dir=C:\\games\\shop\\..\\mine"});
  EXPECT_EQ(both.error, "");
  EXPECT_EQ(both.language, "en");
  ASSERT_TRUE(both.dir);
  // Path equality compares the parts as written, so this passes only if `shop\..` was folded away
  // while reading.
  EXPECT_EQ(*both.dir, fs::path(L"C:\\games\\mine"));

  struct Case {
    std::vector<std::wstring> arguments;
    const char* error_part;
  };
  const Case refused[] = {
      {{L"--lang", L"xx"}, "no language 'xx'"},
      {{L"--lang"}, "--lang needs a value"},
      {{L"--dir"}, "--dir needs a value"},
      {{L"--fullscreen"}, "unknown argument '--fullscreen'"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.error_part);
    // Looks for a part of the message, so the wording around it may change freely.
    EXPECT_NE(ReadCommandLine(c.arguments).error.find(c.error_part), std::string::npos);
  }
  EXPECT_TRUE(ReadCommandLine({L"--help"}).help);
}

}  // namespace
}  // namespace magicshop::win
