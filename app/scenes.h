#pragma once
// What the rules share about the game's modes: Timer1's Interval doubles as a
// mode word beside Scene, and the idle shop's picture is where every visit and
// expedition returns to.
#include <string_view>

namespace magicshop {

// Timer1.Interval, by mode. The heartbeat tests for exactly 3000 and 501; any
// other value gives an ordinary tick.
inline constexpr int kNormalBeat = 500;
inline constexpr int kCounterPause = 3000;  // the next tick ends the visit
inline constexpr int kBattleBeat = 501;     // every tick is a battle tick
inline constexpr int kEndingBeat = 4000;    // from the ruins finale on

inline constexpr std::string_view kShopPicture = "/img/mise.jpg";

}  // namespace magicshop
