#include "game/expedition/hit_point_bar.h"

#include <algorithm>

#include "game/core/word_math.h"

namespace magicshop {

namespace {
constexpr std::int32_t kEmpty = 0;
constexpr std::int32_t kFull = 100;
}  // namespace

int HitPointBarPosition(std::int32_t hp, std::int32_t max_hp) {
  const std::int32_t per_percent = max_hp / 100;
  // A maximum below 100 only comes from a damaged save: show alive or beaten
  // rather than divide by zero.
  if (per_percent == 0) return hp <= 0 ? kEmpty : kFull;
  return std::clamp(WrapDiv(hp, per_percent), kEmpty, kFull);
}

}  // namespace magicshop
