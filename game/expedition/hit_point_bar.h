#pragma once
// A hit-point bar's Position: hit points per hundredth of the maximum,
// truncated, and kept within the bar's 0..100.
#include <cstdint>

namespace magicshop {

int HitPointBarPosition(std::int32_t hp, std::int32_t max_hp);

}  // namespace magicshop
