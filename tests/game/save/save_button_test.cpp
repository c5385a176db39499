// "save": the question, the file it writes, and what happens when it cannot.
#include <gtest/gtest.h>
#include <signal.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <filesystem>
#include <functional>
#include <ostream>
#include <map>
#include <string>
#include <vector>

#include "game/save/save_texts.h"
#include "tests/game/save/save_test_support.h"
#include "tests/game/save/scratch_directory.h"
#include "tests/support/fake_platform.h"
#include "game/form/form1.h"

namespace magicshop {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

class SaveButton : public ::testing::Test {
 protected:
  testing::ScratchDirectory dir;
  testing::FakePlatform platform;
  TForm1 form{platform};
};

TEST_F(SaveButton, WritesTheExampleGameByteForByte) {
  testing::SetExampleGame(form);
  form.Button10Click();
  ASSERT_EQ(platform.questions.size(), 1u);
  EXPECT_EQ(platform.questions[0].text, kSaveQuestion);
  EXPECT_EQ(platform.questions[0].caption, kSaveCaption);
  EXPECT_EQ(ReadBytes("data.dat"), testing::kExampleSave);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"data.dat"});
  EXPECT_TRUE(platform.errors.empty());
}

TEST_F(SaveButton, AFreshGameSavesEightyFiveBytes) {
  form.Button12Click();
  form.Button10Click();
  const std::vector<std::uint8_t> bytes = ReadBytes("data.dat");
  ASSERT_EQ(bytes.size(), 85u);
  EXPECT_EQ(std::vector(bytes.begin(), bytes.begin() + 8), (std::vector<std::uint8_t>{0x1E, 0, 0, 0, 0x28, 0, 0, 0}));
  for (std::size_t i : {70u, 71u, 72u, 76u, 77u, 78u, 81u, 82u, 83u, 84u}) EXPECT_EQ(bytes[i], 0) << "offset " << i;
  EXPECT_EQ(bytes[17], 0xC8);  // GuardMaxHp 200
  EXPECT_EQ(bytes[37], 0x0A);  // GuardAttack 10
}

TEST_F(SaveButton, AnswerNoWritesNothing) {
  platform.default_answer = false;
  form.Button10Click();
  EXPECT_TRUE(dir.Names().empty());
}

TEST_F(SaveButton, TakesTheShelfBeforeTheQuestionAndTheWordsAfterIt) {
  testing::SetExampleGame(form);
  platform.while_asking = [&] {  // ticks run while the question is open
    form.State.Money = 77;
    form.ListBox1.Items.push_back("刀");
  };
  form.Button10Click();
  std::vector<std::uint8_t> expected = testing::kExampleSave;
  expected[0] = 77;
  expected[1] = 0;
  EXPECT_EQ(ReadBytes("data.dat"), expected);
}

TEST_F(SaveButton, ShelfLinesAndEquipmentAreStoredAsItemNumbers) {
  form.ListBox1.Items = {"銅剣", "傷回復草", "銅剣", "ドラゴンメイル"};
  form.Label15.Caption = "竜神の剣";
  form.Label16.Caption = "ライトアーマー";
  form.Button10Click();
  const std::vector<std::uint8_t> bytes = ReadBytes("data.dat");
  ASSERT_EQ(bytes.size(), 85u + 16u);
  EXPECT_EQ(bytes[70], 28);  // "竜神の剣", the 28th item
  EXPECT_EQ(bytes[76], 29);  // "ライトアーマー"
  EXPECT_EQ(bytes[81], 4);
  EXPECT_EQ(std::vector(bytes.begin() + 85, bytes.end()),
            (std::vector<std::uint8_t>{7, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 51, 0, 0, 0}));
}

// A shorter save used to leave the longer file's tail behind; now the file is
// exactly the new save.
TEST_F(SaveButton, AShorterSaveReplacesTheWholeFile) {
  testing::SetExampleGame(form);
  form.ListBox1.Items.assign(10, "刀");
  form.Button10Click();
  ASSERT_EQ(ReadBytes("data.dat").size(), 125u);
  testing::SetExampleGame(form);
  form.Button10Click();
  EXPECT_EQ(ReadBytes("data.dat"), testing::kExampleSave);
}

// Every line of a long shelf is kept; none is dropped at 1024.
TEST_F(SaveButton, ALongShelfIsSavedAndLoadedWhole) {
  for (int i = 0; i < 1500; ++i) form.ListBox1.Items.push_back(form.State.ItemName[static_cast<std::size_t>(i % 69)]);
  form.Button10Click();
  EXPECT_EQ(ReadBytes("data.dat").size(), 85u + 4u * 1500u);

  testing::FakePlatform other_platform;
  TForm1 loaded(other_platform);
  loaded.Button13Click();
  EXPECT_EQ(loaded.ListBox1.Items, form.ListBox1.Items);
  EXPECT_TRUE(other_platform.errors.empty());
}

#ifndef _WIN32
// Lowers the largest file this process may write, as a full disk would stop a
// write; the limit holds for root too. Restored when the test ends.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    old_handler_ = signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, old_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*old_handler_)(int) = SIG_DFL;
};
#endif

// Everything in the directory: a file's bytes, or a mark for a directory.
std::map<std::string, std::vector<std::uint8_t>> Snapshot(const fs::path& directory) {
  std::map<std::string, std::vector<std::uint8_t>> entries;
  std::error_code gone;
  for (const auto& entry : fs::directory_iterator(directory, gone)) {
    entries[entry.path().filename().string()] = entry.is_directory() ? std::vector<std::uint8_t>{'/'} : ReadBytes(entry.path());
  }
  return entries;
}

struct FailingSave {
  const char* name;
  // Prepares the directory so that the save cannot be written; may return a
  // guard that must live while the save runs.
  std::function<std::shared_ptr<void>(testing::ScratchDirectory&)> arrange;
};

const FailingSave kFailingSaves[] = {
    {"SlotIsADirectory",
     [](testing::ScratchDirectory&) {
       fs::create_directories("data.dat/inside");
       return std::shared_ptr<void>();
     }},
#ifndef _WIN32
    {"DiskFullMidWrite",
     [](testing::ScratchDirectory&) {
       WriteBytes("data.dat", testing::kExampleSave);
       return std::static_pointer_cast<void>(std::make_shared<FileSizeLimit>(40));
     }},
    {"DirectoryRemoved",
     [](testing::ScratchDirectory& dir) {
       fs::remove(dir.path());
       return std::shared_ptr<void>();
     }},
#endif
};

void PrintTo(const FailingSave& row, std::ostream* os) { *os << row.name; }

class FailedSave : public SaveButton, public ::testing::WithParamInterface<FailingSave> {};

TEST_P(FailedSave, KeepsTheOldFileAndTellsThePlayer) {
  form.Button12Click();  // a fresh game: 85 bytes, more than the size limit allows
  std::shared_ptr<void> guard = GetParam().arrange(dir);
  const auto before = Snapshot(dir.path());
  form.Button10Click();
  guard.reset();
  EXPECT_EQ(Snapshot(dir.path()), before);  // the old slot as it was, no temporary file left
  EXPECT_EQ(platform.errors, std::vector<std::string>{std::string(kSaveFailedMessage)});
}

INSTANTIATE_TEST_SUITE_P(SaveButton, FailedSave, ::testing::ValuesIn(kFailingSaves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace magicshop
