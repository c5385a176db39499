// What a save keeps of the file it replaces and of the folder around it: the
// file's permissions, a symbolic link, other files; and how it saves when the
// folder takes no new files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/game/save/save_test_support.h"
#include "tests/game/save/scratch_directory.h"
#include "tests/support/fake_platform.h"
#include "game/form/form1.h"

namespace magicshop {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

class SaveReplace : public ::testing::Test {
 protected:
  // Saves the example game and checks that the player was told nothing.
  void Save() {
    testing::SetExampleGame(form);
    form.Button10Click();
    EXPECT_TRUE(platform.errors.empty());
  }

  std::vector<std::string> SortedNames(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  testing::ScratchDirectory dir;
  testing::FakePlatform platform;
  TForm1 form{platform};
};

mode_t ModeOf(const fs::path& file) {
  struct stat info {};
  ::stat(file.c_str(), &info);
  return info.st_mode & 07777;
}

TEST_F(SaveReplace, KeepsThePermissionsOfTheFileItReplaces) {
  for (const mode_t mode : {0600, 0640, 0666, 0604}) {
    WriteBytes("data.dat", {1, 2, 3});
    ::chmod("data.dat", mode);
    Save();
    EXPECT_EQ(ModeOf("data.dat"), mode) << std::oct << mode;
    EXPECT_EQ(ReadBytes("data.dat"), testing::kExampleSave);
  }
}

TEST_F(SaveReplace, WritesThroughASymbolicLinkWhichStaysALink) {
  struct Case {
    const char* what;
    bool targetExists;
  };
  for (const Case c : {Case{"to a saved game", true}, Case{"to no file yet", false}}) {
    fs::remove_all("slots");
    fs::remove("data.dat");
    fs::create_directory("slots");
    if (c.targetExists) WriteBytes("slots/game.dat", std::vector<std::uint8_t>(125, 9));
    fs::create_symlink("slots/game.dat", "data.dat");
    Save();
    EXPECT_TRUE(fs::is_symlink("data.dat")) << c.what;
    EXPECT_EQ(fs::read_symlink("data.dat"), "slots/game.dat") << c.what;
    EXPECT_EQ(ReadBytes("slots/game.dat"), testing::kExampleSave) << c.what;
    EXPECT_EQ(SortedNames("slots"), std::vector<std::string>{"game.dat"}) << c.what;
    EXPECT_EQ(SortedNames(dir.path()), (std::vector<std::string>{"data.dat", "slots"})) << c.what;
  }
}

// Runs a save in a child process that cannot create files in the scratch
// folder, but may write a data.dat there. Permission bits do not stop root, so
// a root test run gives the child an ordinary user's rights. Returns the
// child's exit status: 0 saved without a word, 1 told the player of a failure,
// 77 the rights could not be dropped.
int SaveInFolderThatRefusesNewFiles(const fs::path& folder) {
  ::chmod(folder.c_str(), 0555);
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(77);
    testing::FakePlatform platform;
    TForm1 form(platform);
    testing::SetExampleGame(form);
    form.Button10Click();
    ::_exit(platform.errors.empty() ? 0 : 1);
  }
  int status = -1;
  ::waitpid(child, &status, 0);
  ::chmod(folder.c_str(), 0700);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(SaveReplace, InAFolderThatTakesNoNewFilesTheSlotIsOverwrittenInPlace) {
  WriteBytes("data.dat", std::vector<std::uint8_t>(125, 9));  // longer than the save: cut to its length
  ::chmod("data.dat", 0666);
  const int status = SaveInFolderThatRefusesNewFiles(dir.path());
  if (status == 77) GTEST_SKIP() << "cannot take an ordinary user's rights";
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadBytes("data.dat"), testing::kExampleSave);
  EXPECT_EQ(SortedNames(dir.path()), std::vector<std::string>{"data.dat"});
  EXPECT_EQ(ModeOf("data.dat"), 0666u);
}

TEST_F(SaveReplace, InAFolderThatTakesNoNewFilesAndHasNoSlotTheSaveFails) {
  const int status = SaveInFolderThatRefusesNewFiles(dir.path());
  if (status == 77) GTEST_SKIP() << "cannot take an ordinary user's rights";
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(SortedNames(dir.path()).empty());
}

}  // namespace
}  // namespace magicshop
