#pragma once
// The game's state record: 5153 words W0..W5152. Integer words are 32-bit two's
// complement; the record's byte image (word Wk at bytes 4k..4k+3, little-endian)
// is what the save file copies ranges of, so it is reachable byte by byte here
// independently of the host's byte order and of struct layout.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "game/core/modes.h"

namespace magicshop {

inline constexpr int kCatalogueSlots = 1024;

struct GameState {
  std::array<std::int32_t, kCatalogueSlots> ItemPrice{};    // W0..W1023
  std::array<std::int32_t, kCatalogueSlots> ItemAttack{};   // W1024..W2047
  std::array<std::int32_t, kCatalogueSlots> ItemDefense{};  // W2048..W3071
  std::array<std::int32_t, kCatalogueSlots> ItemRank{};     // W3072..W4095
  std::int32_t ArmorBonus = 0;                              // W4096
  std::int32_t WeaponBonus = 0;                             // W4097
  std::array<std::string, kCatalogueSlots> ItemName{};      // W4098..W5121 (texts)
  std::string BaseDir;                                      // W5122 (text)
  std::int32_t Money = 30;                                  // W5123
  std::int32_t Reputation = 40;
  std::int32_t Scene = kTitleScene;
  std::int32_t BidPrice = 0;
  std::int32_t WantedIndex = 0;
  std::int32_t Contracts = 0;
  std::int32_t WaitTicks = 0;
  std::int32_t StudentFlag = 0;
  std::int32_t BigEaterFlag = 0;
  std::int32_t PassFlag = 0;
  std::int32_t BulkFlag = 0;
  std::int32_t WantedCount = 0;
  std::int32_t JokeFlag = 0;
  std::int32_t ExploreLeft = 10;
  std::int32_t BattlePhase = 0;
  std::int32_t RuinsToggle = 0;
  std::int32_t RadioTick = 0;
  std::int32_t GuardHp = 0;
  std::int32_t GuardMaxHp = 200;
  std::int32_t GuardAttack = 10;
  std::int32_t GuardWins = 0;
  std::int32_t MonsterHp = 0;
  std::int32_t MonsterMaxHp = 0;
  std::int32_t MonsterAttack = 10;
  std::int32_t QuestStage = 0;
  std::int32_t QuestCustomer = 0;
  std::int32_t QuestShelfIndex = 0;
  std::int32_t TaxCountdown = 3000;
  std::int32_t Sales = 0;
  std::int32_t Costs = 0;                                   // W5152, the last word

  // The integer word Wk, or nullptr for a text word or an index past the record.
  std::int32_t* Word(int index);
  const std::int32_t* Word(int index) const;

  // Byte `address` of the record's little-endian image (word address / 4,
  // byte address % 4). Addresses inside text words are not part of the image.
  std::optional<std::uint8_t> ReadByte(std::size_t address) const;
  bool WriteByte(std::size_t address, std::uint8_t value);
};

// Word numbers of the named integer words, for code that addresses the record.
struct RecordWord {
  const char* name;
  int index;
  std::int32_t GameState::*member;
};
inline constexpr int kRecordWords = 5153;
inline constexpr int kArmorBonusWord = 4096;
inline constexpr int kWeaponBonusWord = 4097;
inline constexpr int kMoneyWord = 5123;
inline constexpr int kCostsWord = 5152;
// ArmorBonus, WeaponBonus and the contiguous run Money..Costs, in record order.
const std::array<RecordWord, 32>& NamedWords();
// The word number of a named integer word, or -1.
int WordIndexOf(std::int32_t GameState::*member);

}  // namespace magicshop
