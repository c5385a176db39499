#pragma once
// What "宣伝" charges: one figure, read by the rule and by the hint that names it.
#include <cstdint>

namespace magicshop {

inline constexpr std::int32_t kAdvertisingFee = 5;

}  // namespace magicshop
