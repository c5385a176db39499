#include "game/core/word_math.h"

#include <cmath>

namespace magicshop {

namespace {
// 31-bit value times 53-bit mantissa needs more than 64 bits.
__extension__ typedef __int128 Wide;
}  // namespace

std::int32_t ScaleTruncate(std::int32_t value, double factor) {
  // factor = mantissa * 2^exponent with a 53-bit integer mantissa.
  int exponent = 0;
  const double fraction = std::frexp(factor, &exponent);
  const auto mantissa = static_cast<std::int64_t>(std::ldexp(fraction, 53));
  exponent -= 53;
  Wide product = static_cast<Wide>(value) * mantissa;
  if (exponent >= 0) {
    product *= static_cast<Wide>(1) << exponent;
  } else {
    const Wide divisor = static_cast<Wide>(1) << (-exponent);
    product /= divisor;  // truncates toward zero
  }
  return WrapFromInt64(static_cast<std::int64_t>(product));
}

}  // namespace magicshop
