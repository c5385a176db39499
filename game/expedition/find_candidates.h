#pragma once
// The catalogue slots an exploration step can find at a place, built afresh
// from the catalogue's ranks at every find.
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/core/game_state.h"

namespace magicshop {

struct FindCandidates {
  static constexpr std::size_t kCapacity = 100;
  std::array<int, kCapacity> slots{};
  std::size_t count = 0;
};

// Slots 0 .. catalogue_lines - 1, in ascending order, whose rank is `rank` or
// the herbs' rank. Slots past the capacity are left out.
FindCandidates BuildFindCandidates(const GameState& state, std::size_t catalogue_lines, std::int32_t rank);

}  // namespace magicshop
