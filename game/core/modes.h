#pragma once
// The game's two mode words: Scene in the record, and Timer1's Interval, which
// doubles as a mode beside it. Also the idle shop's picture, where every visit
// and expedition returns to.
#include <cstdint>
#include <string_view>

namespace magicshop {

// GameState::Scene.
inline constexpr std::int32_t kShopScene = 0;       // the shop, nobody at the counter
inline constexpr std::int32_t kCustomerScene = 1;   // a customer at the counter
inline constexpr std::int32_t kForestScene = 2;     // expeditions: forest, mountain, river, ruins
inline constexpr std::int32_t kMountainScene = 3;
inline constexpr std::int32_t kRiverScene = 4;
inline constexpr std::int32_t kRuinsScene = 5;
inline constexpr std::int32_t kFinaleScene = 6;     // the ruins' end was reached
inline constexpr std::int32_t kEndingScene = 7;
inline constexpr std::int32_t kTitleScene = 10;

// Timer1.Interval, by mode. The heartbeat tests for exactly 3000 and 501; any
// other value gives an ordinary tick.
inline constexpr int kNormalBeat = 500;
inline constexpr int kCounterPause = 3000;  // the next tick ends the visit
inline constexpr int kBattleBeat = 501;     // every tick is a battle tick
inline constexpr int kEndingBeat = 4000;    // from the ruins finale on

inline constexpr std::string_view kShopPicture = "/img/mise.jpg";

}  // namespace magicshop
