// The save slot's file on the system the game runs on: folders of any name,
// whole replacement, and what a replacement leaves behind.
#include "files/file_slot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace magicshop {
namespace {

namespace fs = std::filesystem;
using testing::FromUtf8;
using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

// A save's bytes as the slot sees them: the 85-byte block counting `lines`
// shelf lines, then one entry each.
std::vector<std::uint8_t> SaveWithLines(std::uint8_t lines) {
  std::vector<std::uint8_t> bytes(85 + 4u * lines, 0);
  bytes[0] = 30;
  bytes[81] = lines;
  for (std::size_t i = 0; i < lines; ++i) bytes[85 + 4 * i] = static_cast<std::uint8_t>(i + 1);
  return bytes;
}

std::vector<std::string> SortedNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(testing::Utf8(entry.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

// A game may be played from a folder with any name the system allows; the
// path reaches the system as the characters it names, not as bytes read in
// some code page.
TEST(FileSlot, SavesAndReadsBackInFoldersOfAnyName) {
  for (const char* folder : {"plain", "店の記録", "Übung mit Leerzeichen", "😀 emoji"}) {
    const ScratchFolder dir(folder);
    FileSaveSlot slot(dir / "data.dat");
    ASSERT_TRUE(slot.Write(SaveWithLines(3))) << folder;
    EXPECT_EQ(ReadBytes(dir.path() / "data.dat"), SaveWithLines(3)) << folder;
    ASSERT_TRUE(slot.Write(SaveWithLines(1))) << folder;  // shorter: the file is replaced whole
    EXPECT_EQ(ReadBytes(dir.path() / "data.dat"), SaveWithLines(1)) << folder;

    const SaveFileBytes read = slot.Read();
    EXPECT_EQ(read.outcome, SaveReadOutcome::Read) << folder;
    EXPECT_EQ(read.bytes, SaveWithLines(1)) << folder;
    EXPECT_EQ(SortedNames(dir.path()), std::vector<std::string>{"data.dat"}) << folder;
  }
}

TEST(FileSlot, ReadsNoFurtherThanTheSavesOwnCount) {
  const ScratchFolder dir;
  std::vector<std::uint8_t> bytes = SaveWithLines(2);
  bytes.insert(bytes.end(), 40, 0xEE);  // an older, longer save's end
  WriteBytes(FromUtf8(dir / "data.dat"), bytes);
  EXPECT_EQ(FileSaveSlot(dir / "data.dat").Read().bytes, SaveWithLines(2));
}

TEST(FileSlot, NothingThatIsAPlainFileIsASave) {
  const ScratchFolder dir;
  EXPECT_EQ(FileSaveSlot(dir / "data.dat").Read().outcome, SaveReadOutcome::Missing);
  fs::create_directory(FromUtf8(dir / "data.dat"));
  EXPECT_EQ(FileSaveSlot(dir / "data.dat").Read().outcome, SaveReadOutcome::Missing);
  EXPECT_FALSE(FileSaveSlot(dir / "data.dat").Write(SaveWithLines(0)));
}

// A save killed after writing its temporary file but before renaming it leaves
// that file behind. The next save removes such files, and nothing else.
TEST(FileSlot, RemovesLeftoverTemporaryFilesAndNothingElse) {
  const ScratchFolder dir;
  WriteBytes(dir.path() / "keep.dat", {7});
  struct Entry {
    const char* name;
    enum { File, Folder, Link } kind;
    bool removed;
  };
  const Entry entries[] = {
    {"data.dat.Ab3xZ9", Entry::File, true},   {"data.dat.000000", Entry::File, true},
    {"data.dat.bak", Entry::File, false},     {"data.dat.Ab3xZ", Entry::File, false},
    {"data.dat.Ab3xZ90", Entry::File, false}, {"data.dat.Ab-xZ9", Entry::File, false},
    {"data.datxAb3xZ9", Entry::File, false},  {"other.dat.Ab3xZ9", Entry::File, false},
    {"data.dat.Qw8rT1", Entry::Folder, false},
#ifndef _WIN32
    {"data.dat.Zz9yY8", Entry::Link, false},
#endif
  };
  std::vector<std::string> kept = {"data.dat", "keep.dat"};
  for (const Entry& e : entries) {
    if (e.kind == Entry::File) WriteBytes(dir.path() / e.name, SaveWithLines(1));
    if (e.kind == Entry::Folder) fs::create_directory(dir.path() / e.name);
    if (e.kind == Entry::Link) fs::create_symlink("keep.dat", dir.path() / e.name);
    if (!e.removed) kept.push_back(e.name);
  }
  std::sort(kept.begin(), kept.end());
  ASSERT_TRUE(FileSaveSlot(dir / "data.dat").Write(SaveWithLines(2)));
  EXPECT_EQ(SortedNames(dir.path()), kept);
  EXPECT_EQ(ReadBytes(dir.path() / "keep.dat"), std::vector<std::uint8_t>{7});  // not removed through the link
}

}  // namespace
}  // namespace magicshop
