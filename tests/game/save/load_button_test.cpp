// "途中からスタート": the question, a good file, a missing one and damaged ones.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <random>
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
using testing::WriteBytes;

class LoadButton : public ::testing::Test {
 protected:
  // Compares every integer word with a newly made form, so a load that wrote some words before
  // giving up is caught. The fresh form has its own platform, which keeps the fixture's recorded
  // questions and errors out of it.
  void ExpectTitleUnchanged() {
    testing::FakePlatform fresh_platform;
    const TForm1 fresh(fresh_platform);
    EXPECT_EQ(form.State.Scene, 10);
    EXPECT_EQ(form.Panel6.Width, 690);
    EXPECT_EQ(testing::IntegerWords(form.State), testing::IntegerWords(fresh.State));
    EXPECT_TRUE(form.ListBox1.Items.empty());
    EXPECT_EQ(form.Label15.Caption, "");
    EXPECT_EQ(form.Label16.Caption, "");
  }

  // Comes first so that the relative name "data.dat" already means a file in the scratch directory
  // when the form is made and used.
  testing::ScratchDirectory dir;
  testing::FakePlatform platform;
  TForm1 form{platform};
};

TEST_F(LoadButton, AnswerNoStartsANewGameWithoutReadingTheFile) {
  WriteBytes("data.dat", {1, 2, 3});  // would be refused if it were read
  platform.default_answer = false;
  form.Button13Click();
  ASSERT_EQ(platform.questions.size(), 1u);
  EXPECT_EQ(platform.questions[0].text, kLoadQuestion);
  EXPECT_EQ(platform.questions[0].caption, kLoadCaption);
  EXPECT_EQ(form.State.Scene, 0);
  EXPECT_EQ(form.Panel6.Width, 0);
  EXPECT_EQ(form.State.Money, 30);
  // Reading the three bytes would have reported a damaged save, so an empty list shows that the
  // file was left alone.
  EXPECT_TRUE(platform.errors.empty());
}

// Nothing that can be opened as a file by that name: the title stays, silently.
struct NoSave {
  const char* name;
  std::function<void()> arrange;
};
// GoogleTest finds this by overload and prints the row's name in place of its raw bytes.
void PrintTo(const NoSave& row, std::ostream* os) { *os << row.name; }

// The pipe row is left out on Windows, which has no mkfifo. Opening a pipe for reading normally
// blocks until a writer comes, so a load that did so would hang here instead of failing.
const NoSave kNoSaves[] = {
    {"NothingThere", [] {}},
    {"Directory", [] { fs::create_directory("data.dat"); }},
#ifndef _WIN32
    {"Pipe", [] { ASSERT_EQ(::mkfifo("data.dat", 0600), 0); }},  // must not wait for a writer
#endif
};

class NoSaveFile : public LoadButton, public ::testing::WithParamInterface<NoSave> {};

TEST_P(NoSaveFile, KeepsTheTitleWithoutAMessage) {
  // Runs in the test body, when the fixture has already set up the scratch directory the row
  // changes.
  GetParam().arrange();
  form.Button13Click();
  ExpectTitleUnchanged();
  EXPECT_TRUE(platform.errors.empty());
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(LoadButton, NoSaveFile, ::testing::ValuesIn(kNoSaves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadButton, LoadsTheExampleGameIntoTheIdleShop) {
  std::vector<std::uint8_t> bytes = testing::kExampleSave;
  bytes[8] = bytes[14] = 1;  // saved with a customer at the counter
  WriteBytes("data.dat", bytes);
  form.Label16.Caption = "古い鎧";  // an armour number of 0 leaves the label alone
  form.Button13Click();

  const GameState& s = form.State;
  EXPECT_EQ(s.Money, 1234);
  EXPECT_EQ(s.Reputation, 40);
  EXPECT_EQ(s.Contracts, 1);
  EXPECT_EQ(s.GuardMaxHp, 200);
  EXPECT_EQ(s.GuardAttack, 10);
  EXPECT_EQ(s.GuardWins, 3);
  // A negative value shows that the sign survives the trip through the file's bytes.
  EXPECT_EQ(s.MonsterHp, -5);
  EXPECT_EQ(s.MonsterMaxHp, 100);
  EXPECT_EQ(s.Sales, 500);
  EXPECT_EQ(s.Costs, 300);
  EXPECT_EQ(s.TaxCountdown, 2500);
  EXPECT_EQ(s.WeaponBonus, 1);
  EXPECT_EQ(s.ArmorBonus, 0);
  EXPECT_EQ(s.QuestStage, 0);
  // The customer saved at the counter does not come back: the load ends in scene 0.
  EXPECT_EQ(s.Scene, 0);
  EXPECT_EQ(form.Panel6.Width, 0);
  EXPECT_EQ(form.ListBox1.Items, (std::vector<std::string>{"傷回復草", "銅剣"}));
  EXPECT_EQ(form.Label15.Caption, "ナイフ");
  EXPECT_EQ(form.Label16.Caption, "古い鎧");
  // Words the file does not hold keep their start values.
  EXPECT_EQ(s.GuardHp, 0);
  EXPECT_EQ(s.ExploreLeft, 10);
  EXPECT_EQ(s.MonsterAttack, 10);
  EXPECT_TRUE(platform.errors.empty());
}

// Bonus and item number are separate three-byte fields: the weapon's at 67 and 70, the armour's at
// 73 and 76. Setting the low byte is enough here, since the values are small.
TEST_F(LoadButton, BonusesComeFromTheirOwnFieldsNotFromTheEquipment) {
  std::vector<std::uint8_t> bytes = testing::kExampleSave;
  bytes[67] = 30;  // WeaponBonus 30 with a "ナイフ" (attack 1) wielded
  bytes[73] = 7;   // ArmorBonus 7 with no armour
  WriteBytes("data.dat", bytes);
  form.Button13Click();
  EXPECT_EQ(form.State.WeaponBonus, 30);
  EXPECT_EQ(form.Label15.Caption, "ナイフ");
  EXPECT_EQ(form.State.ArmorBonus, 7);
  EXPECT_EQ(form.Label16.Caption, "");
}

// Earlier versions overwrote the file without truncating it, so a save can be
// followed by the tail of a longer one.
TEST_F(LoadButton, BytesAfterTheLastEntryAreIgnored) {
  std::vector<std::uint8_t> bytes = testing::kExampleSave;
  // Each extra word is 8, a valid item number, so a load that went by the file's size instead of
  // the stored count of 2 would show eight more lines. The single byte after them leaves a length
  // that is no multiple of four.
  for (int i = 0; i < 8; ++i) bytes.insert(bytes.end(), {8, 0, 0, 0});
  bytes.push_back(0xFF);
  WriteBytes("data.dat", bytes);
  form.Button13Click();
  EXPECT_EQ(form.ListBox1.Items, (std::vector<std::string>{"傷回復草", "銅剣"}));
  EXPECT_EQ(form.State.Scene, 0);
  EXPECT_TRUE(platform.errors.empty());
}

struct Damage {
  const char* name;
  std::function<void(std::vector<std::uint8_t>&)> apply;
};

// Writes the low byte first and never grows the vector, so offset + width must lie within it; the
// equipment numbers take a width of 3. For example, 0x01000001 at 85 puts 1, 0, 0, 1 into bytes 85
// to 88.
void SetWord(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value, std::size_t width = 4) {
  for (std::size_t i = 0; i < width; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The example is 93 bytes: a fixed block of 85, ending in the four-byte count at 81, then two
// entries at 85 and 89. So 84 bytes cut the count and 92 cut the second entry. Item numbers run
// from 1 to 69, which makes 0 and 70 the nearest bad entries. The rows with high bits set have low
// bytes that would pass alone: 0x01000001 ends in a valid 1, and 0x010000 ends in 0, which means
// no armour.
const Damage kDamages[] = {
    {"Empty", [](auto& b) { b.clear(); }},
    {"FixedBlockCut", [](auto& b) { b.resize(84); }},
    {"LastEntryCut", [](auto& b) { b.resize(92); }},
    {"FewerEntriesThanCounted", [](auto& b) { SetWord(b, 81, 3); }},
    {"NegativeCount", [](auto& b) { SetWord(b, 81, 0xFFFFFFFFu); }},
    {"AbsurdCount", [](auto& b) { SetWord(b, 81, 0x7FFFFFFFu); }},
    {"EntryZero", [](auto& b) { SetWord(b, 89, 0); }},
    {"EntryPastTheCatalogue", [](auto& b) { SetWord(b, 85, 70); }},
    {"EntryWithHighBitsSet", [](auto& b) { SetWord(b, 85, 0x01000001u); }},
    {"WeaponPastTheCatalogue", [](auto& b) { SetWord(b, 70, 70, 3); }},
    {"ArmorWithHighBitsSet", [](auto& b) { SetWord(b, 76, 0x010000u, 3); }},
};

void PrintTo(const Damage& row, std::ostream* os) { *os << row.name; }

class DamagedFile : public LoadButton, public ::testing::WithParamInterface<Damage> {};

// Some rows damage only a late part, such as the second entry, while all before it is good. The
// title can stay unchanged only if the whole file is checked before anything is put into the form.
TEST_P(DamagedFile, IsRefusedWithNothingChanged) {
  std::vector<std::uint8_t> bytes = testing::kExampleSave;
  GetParam().apply(bytes);
  WriteBytes("data.dat", bytes);
  form.Button13Click();
  ExpectTitleUnchanged();
  EXPECT_EQ(platform.errors, std::vector<std::string>{std::string(kSaveDamagedMessage)});
}

INSTANTIATE_TEST_SUITE_P(LoadButton, DamagedFile, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// The upper edge of the valid range, next to the refused 70. Item numbers start at 1 and ItemName
// at 0, so number 69 is ItemName[68].
TEST_F(LoadButton, TheLastCatalogueItemIsStillAnItem) {
  std::vector<std::uint8_t> bytes = testing::kExampleSave;
  SetWord(bytes, 85, 69);
  SetWord(bytes, 70, 69, 3);
  WriteBytes("data.dat", bytes);
  form.Button13Click();
  ASSERT_TRUE(platform.errors.empty());
  EXPECT_EQ(form.ListBox1.Items.front(), form.State.ItemName[68]);
  EXPECT_EQ(form.Label15.Caption, form.State.ItemName[68]);
}

// Words a save holds in full, and those of which it keeps only the low bytes.
struct SavedWord {
  std::int32_t GameState::*word;
  // Mask of the bits that come back. The rest return as zero, without sign extension: a Contracts
  // of -1 is loaded as 65535.
  std::uint32_t kept;
};
const SavedWord kSavedWords[] = {
    {&GameState::Money, 0xFFFFFFFF},        {&GameState::Reputation, 0xFFFFFFFF},
    {&GameState::Contracts, 0xFFFF},        {&GameState::GuardMaxHp, 0xFFFFFFFF},
    {&GameState::GuardAttack, 0xFFFFFFFF},  {&GameState::GuardWins, 0xFFFFFFFF},
    {&GameState::MonsterHp, 0xFFFFFFFF},    {&GameState::MonsterMaxHp, 0xFFFF},
    {&GameState::Sales, 0xFFFFFFFF},        {&GameState::Costs, 0xFFFFFFFF},
    {&GameState::TaxCountdown, 0xFFFFFFFF}, {&GameState::WeaponBonus, 0xFFFFFF},
    {&GameState::ArmorBonus, 0xFFFFFF},     {&GameState::QuestStage, 0xFFFF},
};

TEST(SaveAndLoad, RandomGamesComeBackAsSaved) {
  // The fixed seed gives the same hundred games on every run, so a failing round can be repeated.
  std::mt19937 random(20240611);
  const auto any_word = [&] { return static_cast<std::int32_t>(random()); };
  for (int round = 0; round < 100; ++round) {
    testing::ScratchDirectory dir;
    testing::FakePlatform platform;
    TForm1 saved(platform);
    saved.Button12Click();
    for (int w = 0; w < kRecordWords; ++w) {
      // The first kCatalogueSlots * 4 words are left alone, because the catalogue must stay intact
      // for names to be turned into item numbers and back. Word returns null for some indices, and
      // those are skipped.
      if (w >= kCatalogueSlots * 4 && saved.State.Word(w) != nullptr) *saved.State.Word(w) = any_word();
    }
    // Picks from ItemName[0] to ItemName[68], the 69 items a save can name.
    const auto any_name = [&] { return saved.State.ItemName[random() % 69]; };
    // Between 0 and 39 lines, so an empty shelf can come up too.
    std::vector<std::string> shelf(random() % 40);
    for (std::string& line : shelf) line = any_name();
    saved.ListBox1.Items = std::move(shelf);
    // About one game in four has no weapon, and likewise no armour below, which covers the item
    // number 0.
    saved.Label15.Caption = random() % 4 == 0 ? "" : any_name();
    saved.Label16.Caption = random() % 4 == 0 ? "" : any_name();
    saved.Button10Click();

    // A new form, not the saved one: its labels start empty, and an item number of 0 leaves a
    // label as it was, so the empty labels match as well.
    TForm1 loaded(platform);
    loaded.Button13Click();
    ASSERT_TRUE(platform.errors.empty());
    for (const SavedWord& w : kSavedWords) {
      // The loaded word is compared unmasked, so stray high bytes in a shortened word would fail.
      EXPECT_EQ(static_cast<std::uint32_t>(loaded.State.*w.word), static_cast<std::uint32_t>(saved.State.*w.word) & w.kept)
          << "round " << round << " word " << WordIndexOf(w.word);
    }
    EXPECT_EQ(loaded.ListBox1.Items, saved.ListBox1.Items);
    EXPECT_EQ(loaded.Label15.Caption, saved.Label15.Caption);
    EXPECT_EQ(loaded.Label16.Caption, saved.Label16.Caption);
    // Neither value follows the random game: a load ends in the idle scene, with ExploreLeft at
    // its start value.
    EXPECT_EQ(loaded.State.Scene, 0);
    EXPECT_EQ(loaded.State.ExploreLeft, 10);
  }
}

}  // namespace
}  // namespace magicshop
