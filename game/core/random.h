#pragma once
// The game's one random generator: a linear congruential generator that the
// rules reseed from the calendar clock in whole seconds before they draw.
#include <cstdint>

namespace magicshop {

class RandomGenerator {
 public:
  // Sets the state to the clock's seconds (low 32 bits) and throws one draw away.
  void Reseed(std::int64_t seconds_since_epoch);
  // A value from 0 to 32767.
  std::int32_t Draw();

  std::uint32_t state = 0;
};

}  // namespace magicshop
