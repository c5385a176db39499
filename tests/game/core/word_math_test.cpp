/*
 * Checks the 32-bit arithmetic helpers at the edges where plain signed arithmetic would overflow.
 * ScaleTruncate then gets a table of products whose result hangs on the exact binary value of the
 * factor. A last sweep compares the factor 0.3 with a pure integer formula.
 */
#include "game/core/word_math.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace magicshop {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(WordMath, WrapsLikeTwosComplement) {
  EXPECT_EQ(WrapAdd(kMax, 1), kMin);
  EXPECT_EQ(WrapSub(kMin, 1), kMax);
  EXPECT_EQ(WrapMul(kMax, 2), -2);
  // The true quotient 2^31 does not fit in a word, so it wraps back to kMin.
  EXPECT_EQ(WrapDiv(kMin, -1), kMin);
  EXPECT_EQ(WrapDiv(-7, 2), -3);
  EXPECT_EQ(WrapFromInt64(0x1'0000'0005LL), 5);
}

struct ScaleCase {
  std::int32_t value;
  double factor;
  std::int32_t expected;
};

class ScaleTruncateTest : public ::testing::TestWithParam<ScaleCase> {};

// The product must not be rounded to a double before it is truncated: 100 * 0.3 would round up to
// 30.0 and give 30 instead of 29.
TEST_P(ScaleTruncateTest, MatchesTheExtendedPrecisionProduct) {
  const ScaleCase& c = GetParam();
  EXPECT_EQ(ScaleTruncate(c.value, c.factor), c.expected) << c.value << " x " << c.factor;
}

INSTANTIATE_TEST_SUITE_P(
    Factors, ScaleTruncateTest,
    ::testing::Values(
        // 0.3 lies just below 0.3: one less on multiples of 10.
        ScaleCase{100, 0.3, 29}, ScaleCase{10, 0.3, 2}, ScaleCase{11, 0.3, 3}, ScaleCase{0, 0.3, 0},
        // 0.7 lies just below 0.7.
        ScaleCase{100, 0.7, 69}, ScaleCase{105, 0.7, 73}, ScaleCase{111, 0.7, 77}, ScaleCase{69, 0.7, 48},
        ScaleCase{-100, 0.7, -69},
        // 1.3 lies just above 1.3.
        ScaleCase{100, 1.3, 130}, ScaleCase{69, 1.3, 89},
        // 1.5 is exact.
        ScaleCase{111, 1.5, 166}, ScaleCase{-3, 1.5, -4},
        // Products beyond a word wrap instead of overflowing.
        ScaleCase{kMax, 1.5, WrapFromInt64(static_cast<std::int64_t>(kMax) * 3 / 2)},
        ScaleCase{kMax, 1.3, WrapFromInt64(static_cast<std::int64_t>(kMax) * 13 / 10)}));

TEST(WordMath, TaxFactorAgreesWithTheIntegerRuleEverywhere) {
  // (3P - 1) div 10 for P > 0, sampled across the whole positive range.
  for (std::int64_t p = 1; p <= kMax; p += 9973) {
    const auto v = static_cast<std::int32_t>(p);
    // For p = 10 the rule gives 29 / 10 = 2, for p = 11 it gives 32 / 10 = 3. The product 3 * p
    // needs 64 bits because it outgrows a word for large p.
    ASSERT_EQ(ScaleTruncate(v, 0.3), static_cast<std::int32_t>((3 * p - 1) / 10)) << p;
  }
}

}  // namespace
}  // namespace magicshop
