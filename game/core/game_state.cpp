/*
 * Maps the record's word numbers onto the fields that hold them, so code can reach the state by
 * number, by member or by byte. Both Word overloads share one template, and ReadByte and WriteByte
 * go through Word, so where a word lives is decided in one place. Text words have no integer
 * behind them: Word gives null for them and byte access fails.
 */
#include "game/core/game_state.h"

namespace magicshop {

namespace {

// Row order matters: WordOf finds rows by position, with the two bonuses in rows 0 and 1 and the
// run from Money starting at row 2. A row inserted or moved would redirect word numbers to the
// wrong field.
constexpr std::array<RecordWord, 32> kNamedWords = {{
    {"ArmorBonus", 4096, &GameState::ArmorBonus},
    {"WeaponBonus", 4097, &GameState::WeaponBonus},
    {"Money", 5123, &GameState::Money},
    {"Reputation", 5124, &GameState::Reputation},
    {"Scene", 5125, &GameState::Scene},
    {"BidPrice", 5126, &GameState::BidPrice},
    {"WantedIndex", 5127, &GameState::WantedIndex},
    {"Contracts", 5128, &GameState::Contracts},
    {"WaitTicks", 5129, &GameState::WaitTicks},
    {"StudentFlag", 5130, &GameState::StudentFlag},
    {"BigEaterFlag", 5131, &GameState::BigEaterFlag},
    {"PassFlag", 5132, &GameState::PassFlag},
    {"BulkFlag", 5133, &GameState::BulkFlag},
    {"WantedCount", 5134, &GameState::WantedCount},
    {"JokeFlag", 5135, &GameState::JokeFlag},
    {"ExploreLeft", 5136, &GameState::ExploreLeft},
    {"BattlePhase", 5137, &GameState::BattlePhase},
    {"RuinsToggle", 5138, &GameState::RuinsToggle},
    {"RadioTick", 5139, &GameState::RadioTick},
    {"GuardHp", 5140, &GameState::GuardHp},
    {"GuardMaxHp", 5141, &GameState::GuardMaxHp},
    {"GuardAttack", 5142, &GameState::GuardAttack},
    {"GuardWins", 5143, &GameState::GuardWins},
    {"MonsterHp", 5144, &GameState::MonsterHp},
    {"MonsterMaxHp", 5145, &GameState::MonsterMaxHp},
    {"MonsterAttack", 5146, &GameState::MonsterAttack},
    {"QuestStage", 5147, &GameState::QuestStage},
    {"QuestCustomer", 5148, &GameState::QuestCustomer},
    {"QuestShelfIndex", 5149, &GameState::QuestShelfIndex},
    {"TaxCountdown", 5150, &GameState::TaxCountdown},
    {"Sales", 5151, &GameState::Sales},
    {"Costs", 5152, &GameState::Costs},
}};

// Templated on the record's constness, so a const record yields pointers to const words from the
// same code. Every return must have the same type, hence the casts on the null results.
template <typename State>
auto* WordOf(State& s, int index) {
  using Result = decltype(&s.Money);
  if (index < 0) return static_cast<Result>(nullptr);
  // The four catalogue arrays lie end to end in word numbers: word 2050 is ItemDefense[2].
  if (index < kCatalogueSlots) return &s.ItemPrice[index];
  if (index < 2 * kCatalogueSlots) return &s.ItemAttack[index - kCatalogueSlots];
  if (index < 3 * kCatalogueSlots) return &s.ItemDefense[index - 2 * kCatalogueSlots];
  if (index < 4 * kCatalogueSlots) return &s.ItemRank[index - 3 * kCatalogueSlots];
  if (index == kArmorBonusWord) return &s.ArmorBonus;
  if (index == kWeaponBonusWord) return &s.WeaponBonus;
  if (index >= kMoneyWord && index <= kCostsWord) {
    // Money, word 5123, lands on row 2 and Costs, word 5152, on row 31, the last.
    return &(s.*(kNamedWords[static_cast<std::size_t>(index - kMoneyWord + 2)].member));
  }
  return static_cast<Result>(nullptr);
}

}  // namespace

const std::array<RecordWord, 32>& NamedWords() { return kNamedWords; }

int WordIndexOf(std::int32_t GameState::*member) {
  for (const RecordWord& w : kNamedWords) {
    if (w.member == member) return w.index;
  }
  return -1;
}

std::int32_t* GameState::Word(int index) { return WordOf(*this, index); }
const std::int32_t* GameState::Word(int index) const { return WordOf(*this, index); }

std::optional<std::uint8_t> GameState::ReadByte(std::size_t address) const {
  // Narrowing to int can turn a huge address into a valid index, so the full-width test below must
  // pass before the word is read.
  const std::int32_t* word = Word(static_cast<int>(address / 4));
  if (word == nullptr || address / 4 >= static_cast<std::size_t>(kRecordWords)) return std::nullopt;
  const auto bits = static_cast<std::uint32_t>(*word);
  // Shifting the value instead of reading memory keeps the order independent of the host: for
  // 0x12345678, offset 1 gives 0x56.
  return static_cast<std::uint8_t>(bits >> (8 * (address % 4)));
}

bool GameState::WriteByte(std::size_t address, std::uint8_t value) {
  if (address / 4 >= static_cast<std::size_t>(kRecordWords)) return false;
  std::int32_t* word = Word(static_cast<int>(address / 4));
  if (word == nullptr) return false;
  const unsigned shift = 8 * (address % 4);
  auto bits = static_cast<std::uint32_t>(*word);
  // Clears the target byte before setting it, leaving the other three alone: 0xAB at offset 1
  // turns 0x12345678 into 0x1234AB78.
  bits = (bits & ~(0xFFu << shift)) | (static_cast<std::uint32_t>(value) << shift);
  *word = static_cast<std::int32_t>(bits);
  return true;
}

}  // namespace magicshop
