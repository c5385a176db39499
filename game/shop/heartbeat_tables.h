#pragma once
// What the heartbeat shows: the reputation grade, and who comes in at the door.
#include <array>
#include <cstdint>
#include <string_view>

#include "game/core/game_state.h"

namespace magicshop {

// Grade letters for Reputation 0-9, 10-19, ..., 80 and above.
extern const std::array<std::string_view, 9> kGradeLetters;
// The letter for a reputation; empty when it is negative.
std::string_view GradeLetter(std::int32_t reputation);

// The four ordinary customers, by RandomDraw % 4.
extern const std::array<std::string_view, 4> kCustomerPictures;

// Special customers, by the arrival's second draw s = RandomDraw % 50: a
// customer whose s lies in a row's range shows its picture and raises its flag.
struct SpecialCustomer {
  std::int32_t firstDraw;
  std::int32_t lastDraw;
  std::string_view picture;
  std::int32_t GameState::*flag;
};
inline constexpr std::int32_t kSpecialCustomerDraw = 50;
extern const std::array<SpecialCustomer, 5> kSpecialCustomers;

inline constexpr std::string_view kLevelCaption = "LEVEL ";

}  // namespace magicshop
