#pragma once
// Finding a clock second for a test: the rules reseed from the clock, so a
// test that wants particular draws looks for the second that gives them.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "game/core/random.h"

namespace magicshop::testing {

inline constexpr std::int64_t kSearchFrom = 1700000000;

// The draws that follow a reseed at a second (after the one thrown away).
using Draws = std::array<std::int32_t, 8>;

inline Draws DrawsAfterReseed(std::int64_t second) {
  RandomGenerator generator;
  generator.Reseed(second);
  Draws draws{};
  for (std::int32_t& d : draws) d = generator.Draw();
  return draws;
}

// The first second from `from` on whose draws satisfy `wanted`.
template <typename Wanted>
std::int64_t SecondWhere(Wanted wanted, std::int64_t from = kSearchFrom) {
  for (std::int64_t second = from; second < from + 50'000'000; ++second) {
    if (wanted(DrawsAfterReseed(second))) return second;
  }
  ADD_FAILURE() << "no clock second gives the wanted draws";
  return from;
}

}  // namespace magicshop::testing
