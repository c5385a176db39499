#include "game/save/save_format.h"

#include <algorithm>

namespace magicshop {

namespace {

using G = GameState;
using S = SavedByte;

// Several fields run on into the words after the one they start at; the game
// has always written and read them this way, and old saves depend on it.
constexpr std::array<SaveField, kSaveFieldCount> kSaveFields = {{
    {0, 10, S::Record, &G::Money, 10},         // Money, Reputation, low 2 bytes of Scene
    {10, 5, S::Record, &G::Reputation, 5},     // Reputation, low byte of Scene
    {15, 2, S::Record, &G::Contracts, 2},      // low 2 bytes of Contracts
    {17, 10, S::Record, &G::GuardMaxHp, 10},   // GuardMaxHp, GuardAttack, low 2 bytes of GuardWins
    {27, 10, S::Record, &G::GuardWins, 10},    // GuardWins, MonsterHp, low 2 bytes of MonsterMaxHp
    {37, 5, S::Record, &G::GuardAttack, 5},    // GuardAttack, low byte of GuardWins
    {42, 10, S::Record, &G::Sales, 8},         // Sales, Costs, 2 filler bytes
    {52, 10, S::Record, &G::Costs, 4},         // Costs, 6 filler bytes
    {62, 5, S::Record, &G::TaxCountdown, 5},   // TaxCountdown, low byte of Sales
    {67, 3, S::Record, &G::WeaponBonus, 3},    // low 3 bytes of WeaponBonus
    {70, 3, S::WeaponNumber, nullptr, 0},      // low 3 bytes of the weapon's item number
    {73, 3, S::Record, &G::ArmorBonus, 3},     // low 3 bytes of ArmorBonus
    {76, 3, S::ArmorNumber, nullptr, 0},       // low 3 bytes of the armour's item number
    {79, 2, S::Record, &G::QuestStage, 2},     // low 2 bytes of QuestStage
    {81, 4, S::ShelfCount, nullptr, 0},        // N
}};

constexpr bool FieldsTileTheBlock() {
  std::size_t next = 0;
  for (const SaveField& f : kSaveFields) {
    if (f.offset != next || f.recordBytes > f.length) return false;
    next += f.length;
  }
  return next == kSaveHeaderSize;
}
static_assert(FieldsTileTheBlock(), "the fields must follow each other without gaps");

std::uint8_t ByteOfNumber(std::uint32_t number, std::size_t index) {
  return static_cast<std::uint8_t>(number >> (8 * index));
}

std::uint32_t LittleEndian32(std::span<const std::uint8_t> bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void PutLittleEndian32(std::uint32_t number, std::uint8_t* out) {
  for (std::size_t i = 0; i < 4; ++i) out[i] = ByteOfNumber(number, i);
}

// Calls visit(file offset, origin) for every byte of the fixed block, in file order.
template <typename Visit>
void ForEachBlockByte(Visit visit) {
  for (const SaveField& field : kSaveFields) {
    for (std::size_t i = 0; i < field.length; ++i) visit(field.offset + i, OriginOf(field, i));
  }
}

// The number whose bytes the fixed block keeps under `source`.
std::uint32_t NumberIn(std::span<const std::uint8_t> block, SavedByte source) {
  std::uint32_t number = 0;
  ForEachBlockByte([&](std::size_t offset, ByteOrigin origin) {
    if (origin.source == source) number |= static_cast<std::uint32_t>(block[offset]) << (8 * origin.index);
  });
  return number;
}

}  // namespace

const std::array<SaveField, kSaveFieldCount>& SaveFields() { return kSaveFields; }

ByteOrigin OriginOf(const SaveField& field, std::size_t i) {
  if (field.source != SavedByte::Record) return {field.source, i};
  if (i >= field.recordBytes) return {SavedByte::Filler, 0};
  return {SavedByte::Record, 4 * static_cast<std::size_t>(WordIndexOf(field.word)) + i};
}

std::optional<std::vector<std::uint8_t>> EncodeSaveFile(const GameState& state, const SavedItems& items) {
  if (items.shelf.size() > kMaxSavedShelfLines) return std::nullopt;
  std::vector<std::uint8_t> bytes(kSaveHeaderSize + kSaveEntrySize * items.shelf.size(), 0);
  const auto count = static_cast<std::uint32_t>(items.shelf.size());
  ForEachBlockByte([&](std::size_t offset, ByteOrigin origin) {
    std::uint8_t value = 0;
    switch (origin.source) {
      case SavedByte::Record: value = state.ReadByte(origin.index).value_or(0); break;
      case SavedByte::Filler: break;
      case SavedByte::WeaponNumber: value = ByteOfNumber(items.weapon, origin.index); break;
      case SavedByte::ArmorNumber: value = ByteOfNumber(items.armor, origin.index); break;
      case SavedByte::ShelfCount: value = ByteOfNumber(count, origin.index); break;
    }
    bytes[offset] = value;
  });
  for (std::size_t j = 0; j < items.shelf.size(); ++j) {
    PutLittleEndian32(items.shelf[j], &bytes[kSaveHeaderSize + kSaveEntrySize * j]);
  }
  return bytes;
}

std::optional<std::size_t> SaveFileLength(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kSaveHeaderSize) return std::nullopt;
  const auto count = static_cast<std::int32_t>(NumberIn(bytes, SavedByte::ShelfCount));
  if (count < 0 || static_cast<std::size_t>(count) > kMaxSavedShelfLines) return std::nullopt;
  return kSaveHeaderSize + kSaveEntrySize * static_cast<std::size_t>(count);
}

std::optional<SaveFile> DecodeSaveFile(std::span<const std::uint8_t> bytes, std::size_t catalogue_items) {
  const std::optional<std::size_t> length = SaveFileLength(bytes);
  if (!length || bytes.size() < *length) return std::nullopt;
  const auto is_item = [&](std::uint32_t number) { return number >= 1 && number <= catalogue_items; };

  SaveFile file;
  std::copy_n(bytes.begin(), kSaveHeaderSize, file.header.begin());
  file.items.weapon = NumberIn(bytes, SavedByte::WeaponNumber);
  file.items.armor = NumberIn(bytes, SavedByte::ArmorNumber);
  if ((file.items.weapon != 0 && !is_item(file.items.weapon)) || (file.items.armor != 0 && !is_item(file.items.armor))) {
    return std::nullopt;
  }
  const std::size_t count = (*length - kSaveHeaderSize) / kSaveEntrySize;
  file.items.shelf.reserve(count);
  for (std::size_t j = 0; j < count; ++j) {
    const std::uint32_t number = LittleEndian32(bytes.subspan(kSaveHeaderSize + kSaveEntrySize * j, kSaveEntrySize));
    if (!is_item(number)) return std::nullopt;
    file.items.shelf.push_back(number);
  }
  return file;
}

void ApplySavedWords(const SaveFile& file, GameState& state) {
  ForEachBlockByte([&](std::size_t offset, ByteOrigin origin) {
    if (origin.source == SavedByte::Record) state.WriteByte(origin.index, file.header[offset]);
  });
}

}  // namespace magicshop
