// Reading a whole picture or bell file: what is refused before reading, and
// what is read.
#include "files/regular_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace magicshop::files {
namespace {

using testing::FromUtf8;
using testing::ScratchFolder;
using testing::WriteBytes;

// Small, so that the cases can sit exactly on the limit (16 bytes, read) and one past it (17,
// refused).
constexpr std::size_t kLimit = 16;

// One state of the path "asset" and what reading it must give. The fault is compared only when ok
// is false, so the successful rows leave it value-initialized.
struct Case {
  const char* name;
  std::function<void(const ScratchFolder&)> arrange;  // makes or leaves "asset" in the folder
  bool ok;
  ReadFault fault;
  // A refused read must hand back no bytes, so each failing row expects 0 here.
  std::size_t bytes;
};

const Case kCases[] = {
    {"Missing", [](const ScratchFolder&) {}, false, ReadFault::CannotOpen, 0},
    {"Folder", [](const ScratchFolder& dir) { std::filesystem::create_directory(FromUtf8(dir / "asset")); }, false,
     ReadFault::NotAFile, 0},
    {"Empty", [](const ScratchFolder& dir) { WriteBytes(FromUtf8(dir / "asset"), {}); }, true, {}, 0},
    {"AtTheLimit", [](const ScratchFolder& dir) { WriteBytes(FromUtf8(dir / "asset"), std::vector<std::uint8_t>(kLimit, 1)); },
     true, {}, kLimit},
    {"OverTheLimit",
     [](const ScratchFolder& dir) { WriteBytes(FromUtf8(dir / "asset"), std::vector<std::uint8_t>(kLimit + 1, 1)); },
     false, ReadFault::TooLarge, 0},
};

TEST(ReadRegularFile, RefusesWhatIsNoPlainFileOrTooLargeAndReadsTheRest) {
  for (const char* folder : {"img", "画像"}) {
    for (const Case& c : kCases) {
      // Built anew for each case, so that what one case puts at "asset" cannot decide the result
      // of the next.
      const ScratchFolder dir(folder);
      c.arrange(dir);
      const FileRead read = ReadRegularFile(dir / "asset", kLimit);
      EXPECT_EQ(read.ok, c.ok) << c.name << " in " << folder;
      if (!c.ok) {
        EXPECT_EQ(read.fault, c.fault) << c.name << " in " << folder;
      }
      EXPECT_EQ(read.bytes.size(), c.bytes) << c.name << " in " << folder;
    }
  }
}

}  // namespace
}  // namespace magicshop::files
