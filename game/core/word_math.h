#pragma once
// The record's words are 32-bit two's complement and wrap on overflow, as the
// game has always done. These helpers do that without signed overflow.
#include <cstdint>

namespace magicshop {

constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

constexpr std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

constexpr std::int32_t WrapFromInt64(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

// Integer division truncating toward zero, defined for every pair: the one
// quotient that does not fit (INT32_MIN / -1) wraps, and a divisor of 0 gives 0.
// Callers that can meet 0 decide what it means before they divide.
constexpr std::int32_t WrapDiv(std::int32_t a, std::int32_t b) {
  if (b == 0) return 0;
  return WrapFromInt64(static_cast<std::int64_t>(a) / b);
}

// A price multiplied by one of the game's fractional factors (0.3, 0.7, 1.3,
// 1.5) and truncated toward zero. The factor is the double-precision constant;
// the product is formed exactly from its binary value, which gives the same
// integer as an 80-bit extended product for every 32-bit input (the doubles'
// distance from the decimal values is far larger than 64-bit rounding), then
// wraps into a word.
std::int32_t ScaleTruncate(std::int32_t value, double factor);

}  // namespace magicshop
