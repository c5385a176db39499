/*
 * Steps a 32-bit state that wraps on overflow; reseeding with the same second repeats the same
 * draws.
 */
#include "game/core/random.h"

namespace magicshop {

[[gnu::hot]] void RandomGenerator::Reseed(std::int64_t seconds_since_epoch) {
  state = static_cast<std::uint32_t>(static_cast<std::uint64_t>(seconds_since_epoch));
  Draw();
}

[[gnu::hot]] std::int32_t RandomGenerator::Draw() {
  state = state * 22695477u + 1u;
  return static_cast<std::int32_t>((state >> 16) & 32767u);
}

}  // namespace magicshop
