/*
 * Takes locks on scratch folders and checks who gets them. The outcome can be read right after
 * construction, and the lock lasts as long as its object, so the tests use inner blocks to end it.
 */
#include "frontends/qt/desktop/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "tests/frontends/qt/desktop/scratch_folder.h"

// POSIX leaves this declaration to the program.
extern char** environ;

namespace magicshop::desktop {
namespace {

using Outcome = FolderLock::Outcome;
using testing::ScratchFolder;

TEST(FolderLock, OneHolderPerFolderUntilItLetsGo) {
  ScratchFolder scratch;
  std::filesystem::create_directories(scratch / "other");
  {
    FolderLock first(scratch.path());
    EXPECT_EQ(first.outcome(), Outcome::kTaken);
    EXPECT_TRUE(std::filesystem::exists(scratch / kLockFileName));
    // Busy even within one process, which POSIX record locks from fcntl would not give.
    EXPECT_EQ(FolderLock(scratch.path()).outcome(), Outcome::kBusy);
    EXPECT_EQ(FolderLock(scratch / "other").outcome(), Outcome::kTaken);
  }
  EXPECT_EQ(FolderLock(scratch.path()).outcome(), Outcome::kTaken);
  EXPECT_FALSE(std::filesystem::exists(scratch / "data.dat"));
}

TEST(FolderLock, AFolderThatCannotHoldTheLockFileIsUnavailable) {
  ScratchFolder scratch;
  EXPECT_EQ(FolderLock(scratch / "missing").outcome(), Outcome::kUnavailable);
}

// A program started from the game must not keep the folder locked after the
// game has ended.
TEST(FolderLock, IsNotInheritedByProgramsTheGameStarts) {
  ScratchFolder scratch;
  pid_t child = 0;
  {
    FolderLock lock(scratch.path());
    ASSERT_EQ(lock.outcome(), Outcome::kTaken);
    char sleep_name[] = "sleep";
    char seconds[] = "30";
    char* argv[] = {sleep_name, seconds, nullptr};
    // The child sleeps past the end of this block, so a lock it had inherited would still be held
    // at the next attempt.
    ASSERT_EQ(posix_spawnp(&child, "sleep", nullptr, nullptr, argv, environ), 0);
  }
  EXPECT_EQ(FolderLock(scratch.path()).outcome(), Outcome::kTaken);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
}

}  // namespace
}  // namespace magicshop::desktop
