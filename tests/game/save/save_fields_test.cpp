// The fixed block as a table of fields: which copy of a word a load takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/core/game_state.h"
#include "game/save/save_format.h"

namespace magicshop {
namespace {

constexpr std::size_t kCatalogueItems = 69;
constexpr std::uint8_t kBefore = 0xA5;  // every byte of the record before the load

// A record whose every integer byte is kBefore, so a byte the load does not
// write shows up.
GameState MarkedState() {
  GameState s;
  for (int w = 0; w < kRecordWords; ++w) {
    if (std::int32_t* word = s.Word(w)) *word = static_cast<std::int32_t>(0xA5A5A5A5u);
  }
  return s;
}

// For each byte of a word (lowest first), the file offset its loaded value
// comes from, or -1 when the load leaves it alone. Where a byte is stored more
// than once, the copy nearest the end of the file is the one listed.
struct LoadedWord {
  std::int32_t GameState::*word;
  std::array<int, 4> from;
};
const LoadedWord kLoadedWords[] = {
    {&GameState::Money, {0, 1, 2, 3}},
    {&GameState::Reputation, {10, 11, 12, 13}},
    {&GameState::Scene, {14, 9, -1, -1}},  // the load then sets Scene to 0
    {&GameState::Contracts, {15, 16, -1, -1}},
    {&GameState::GuardMaxHp, {17, 18, 19, 20}},
    {&GameState::GuardAttack, {37, 38, 39, 40}},
    {&GameState::GuardWins, {41, 28, 29, 30}},
    {&GameState::MonsterHp, {31, 32, 33, 34}},
    {&GameState::MonsterMaxHp, {35, 36, -1, -1}},
    {&GameState::Sales, {66, 43, 44, 45}},
    {&GameState::Costs, {52, 53, 54, 55}},
    {&GameState::TaxCountdown, {62, 63, 64, 65}},
    {&GameState::WeaponBonus, {67, 68, 69, -1}},
    {&GameState::ArmorBonus, {73, 74, 75, -1}},
    {&GameState::QuestStage, {79, 80, -1, -1}},
};

TEST(SaveFields, TheCopyNearestTheEndOfTheFileWinsByteByByte) {
  // Every byte of the block holds its own offset + 1, so each loaded byte names
  // the copy it came from; the item numbers and N stay 0 to keep the file valid.
  std::vector<std::uint8_t> bytes(kSaveHeaderSize, 0);
  for (std::size_t i = 0; i < 70; ++i) bytes[i] = static_cast<std::uint8_t>(i + 1);
  for (std::size_t i : {73u, 74u, 75u, 79u, 80u}) bytes[i] = static_cast<std::uint8_t>(i + 1);
  const auto file = DecodeSaveFile(bytes, kCatalogueItems);
  ASSERT_TRUE(file.has_value());

  GameState state = MarkedState();
  ApplySavedWords(*file, state);

  std::vector<int> loaded_words;
  for (const LoadedWord& expected : kLoadedWords) {
    const int index = WordIndexOf(expected.word);
    loaded_words.push_back(index);
    for (std::size_t b = 0; b < 4; ++b) {
      const int from = expected.from[b];
      const std::uint8_t want = from < 0 ? kBefore : static_cast<std::uint8_t>(from + 1);
      EXPECT_EQ(*state.ReadByte(4 * static_cast<std::size_t>(index) + b), want) << "word " << index << " byte " << b;
    }
  }
  // No other word of the record is touched.
  for (int w = 0; w < kRecordWords; ++w) {
    const std::int32_t* word = state.Word(w);
    if (word == nullptr || std::find(loaded_words.begin(), loaded_words.end(), w) != loaded_words.end()) continue;
    EXPECT_EQ(static_cast<std::uint32_t>(*word), 0xA5A5A5A5u) << "word " << w;
  }
}

TEST(SaveFields, LengthCountsTheEntriesAndDistrustsAbsurdCounts) {
  std::vector<std::uint8_t> block(kSaveHeaderSize, 0);
  const auto with_count = [&](std::uint32_t n) {
    for (std::size_t i = 0; i < 4; ++i) block[81 + i] = static_cast<std::uint8_t>(n >> (8 * i));
    return SaveFileLength(block);
  };
  EXPECT_EQ(with_count(0), kSaveHeaderSize);
  EXPECT_EQ(with_count(2), kSaveHeaderSize + 8);
  EXPECT_EQ(with_count(static_cast<std::uint32_t>(kMaxSavedShelfLines)), kSaveHeaderSize + 4 * kMaxSavedShelfLines);
  EXPECT_EQ(with_count(static_cast<std::uint32_t>(kMaxSavedShelfLines) + 1), std::nullopt);
  EXPECT_EQ(with_count(0xFFFFFFFFu), std::nullopt);  // -1
  EXPECT_EQ(with_count(0x80000000u), std::nullopt);  // the most negative count
  EXPECT_EQ(SaveFileLength(std::span(block).first(kSaveHeaderSize - 1)), std::nullopt);
}

TEST(SaveFields, NoSaveIsWrittenThatTheLoadWouldRefuseForItsLength) {
  SavedItems items;
  items.shelf.assign(kMaxSavedShelfLines, 1);
  const auto longest = EncodeSaveFile(GameState{}, items);
  ASSERT_TRUE(longest.has_value());
  EXPECT_EQ(SaveFileLength(*longest), longest->size());
  items.shelf.push_back(1);
  EXPECT_EQ(EncodeSaveFile(GameState{}, items), std::nullopt);
}

}  // namespace
}  // namespace magicshop
