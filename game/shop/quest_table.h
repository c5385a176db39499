#pragma once
// The quest chain: at each stage one item on the shelf brings the quest
// customer, who rewards a sale and leaves a penalty behind on a refusal.
#include <array>
#include <cstdint>
#include <string_view>

namespace magicshop {

struct QuestStage {
  std::string_view item;     // shelf line that brings the quest customer
  std::string_view request;  // what the quest customer says at the counter
  // Handing the item over.
  std::string_view thanks;
  std::int32_t guardAttack;  // GuardAttack becomes this; 0 leaves it
  std::int32_t reputation;   // Reputation becomes this; 0 leaves it
  std::int32_t guardMaxHpGain;
  bool opensRuins;
  // Refusing it.
  std::string_view regret;
  std::int32_t reputationPenalty;
  std::int32_t compensation;  // paid to the shop and counted as takings
  std::int32_t stageAfterRefusal;
};

// Stages 0 to 5; the chain ends at 6 (ruins open) or 7 (ending lost).
extern const std::array<QuestStage, 6> kQuestChain;
// The stage's row, or nullptr once the chain has ended.
const QuestStage* QuestStageAt(std::int32_t stage);

inline constexpr std::string_view kQuestPicture = "/img/yusya.jpg";
// Button9 ("遺跡に行く") is shown at this width once the ruins are open.
inline constexpr int kRuinsButtonWidth = 75;

}  // namespace magicshop
