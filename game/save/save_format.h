#pragma once
// The save file: a block of 85 bytes of fixed fields, then one item number per
// shelf line. Most fields are byte ranges of the state record, several of them
// wider than the word they start at, so some words are stored two or three
// times and some fields end inside the next word. One table describes the
// block; writing and reading both walk it, so the two cannot drift apart.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/core/game_state.h"

namespace magicshop {

inline constexpr std::size_t kSaveHeaderSize = 85;
inline constexpr std::size_t kSaveEntrySize = 4;
// Far beyond any shelf a player can fill; a larger count is damage, and the
// load must not allocate for it.
inline constexpr std::size_t kMaxSavedShelfLines = std::size_t{1} << 20;

// What a byte of the fixed block holds.
enum class SavedByte : std::uint8_t {
  Record,        // a byte of the state record
  Filler,        // written as 0, never read
  WeaponNumber,  // a byte of the wielded weapon's item number
  ArmorNumber,   // a byte of the worn armour's item number
  ShelfCount,    // a byte of N, the number of shelf lines (signed)
};

struct SaveField {
  std::size_t offset;
  std::size_t length;
  SavedByte source;
  // Record fields: the first `recordBytes` bytes copy the record from the first
  // byte of `word` on; the rest of the field is filler.
  std::int32_t GameState::*word;
  std::size_t recordBytes;
};

inline constexpr std::size_t kSaveFieldCount = 15;
// The fields of the fixed block in file order.
const std::array<SaveField, kSaveFieldCount>& SaveFields();

// Where byte `i` of a field comes from: for Record the record byte address,
// for the numbers which byte of the number (0 the lowest), for Filler 0.
struct ByteOrigin {
  SavedByte source;
  std::size_t index;
};
ByteOrigin OriginOf(const SaveField& field, std::size_t i);

// The item numbers (catalogue slot + 1; 0 for nothing) the file keeps beside
// the record's bytes.
struct SavedItems {
  std::uint32_t weapon = 0;
  std::uint32_t armor = 0;
  std::vector<std::uint32_t> shelf;  // top line first
};

// The file a save writes: exactly 85 + 4 × N bytes. Nullopt only for a shelf
// longer than kMaxSavedShelfLines, which no load would accept.
std::optional<std::vector<std::uint8_t>> EncodeSaveFile(const GameState& state, const SavedItems& items);

// A file that passed every check: its fixed block as read, and its numbers.
struct SaveFile {
  std::array<std::uint8_t, kSaveHeaderSize> header{};
  SavedItems items;
};

// 85 + 4 × N as the fixed block at the start of `bytes` gives it; nullopt when
// the block is incomplete or N is negative or above kMaxSavedShelfLines.
std::optional<std::size_t> SaveFileLength(std::span<const std::uint8_t> bytes);

// Checks the whole file before anything is loaded from it: a complete fixed
// block, N from 0 to kMaxSavedShelfLines, all N entries present, every entry an
// item of the catalogue (1..catalogue_items) and each equipment number 0 or
// one. Bytes after the last entry are ignored: earlier saves did not truncate.
std::optional<SaveFile> DecodeSaveFile(std::span<const std::uint8_t> bytes, std::size_t catalogue_items);

// Copies the file's record bytes into the state field by field in file order,
// so of several copies of a byte the one nearest the end of the file wins. Bytes
// of a word that no field holds keep their value.
void ApplySavedWords(const SaveFile& file, GameState& state);

}  // namespace magicshop
