// The chime's level: every render peaks at the same loudness, unclipped.
#include "media/bell/chime_level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace magicshop::media {
namespace {

int Peak(const std::vector<std::int16_t>& s) {
  int peak = 0;
  // Widening to int first lets abs handle -32768, whose magnitude does not fit in 16 bits.
  for (std::int16_t v : s) peak = std::max(peak, std::abs(int(v)));
  return peak;
}

TEST(ChimeLevel, AnyRenderPeaksAtTheBellsLevel) {
  // Decibels become a linear peak: a level of -20, for example, would give 0.1 * 32767, rounded to
  // 3277.
  const int expected = static_cast<int>(std::lround(std::pow(10.0, kChimePeakDbfs / 20.0) * 32767));
  struct Case {
    const char* name;
    std::vector<float> samples;
  };
  const Case cases[] = {
      {"quiet, as FluidSynth's usual gain leaves it", {0.0f, 0.05f, -0.16f, 0.1f}},
      {"beyond full scale, as a loud file can be", {0.5f, -2.5f, 1.7f, 0.0f}},
      {"a single sample", {0.001f}},
  };
  for (const Case& c : cases) {
    const std::vector<std::int16_t> out = ScaledToPeak(c.samples);
    ASSERT_EQ(out.size(), c.samples.size()) << c.name;
    EXPECT_NEAR(Peak(out), expected, 1) << c.name;
  }
}

TEST(ChimeLevel, KeepsTheShapeOfTheSound) {
  // At 0 dBFS the largest sample, 0.2, maps to 32767; -0.1 is then -16383.5, rounded away from
  // zero to -16384.
  const std::vector<std::int16_t> out = ScaledToPeak({0.2f, -0.1f, 0.05f, 0.0f}, 0.0);
  EXPECT_EQ(out, (std::vector<std::int16_t>{32767, -16384, 8192, 0}));
}

TEST(ChimeLevel, SilenceAndBrokenSamplesStaySilent) {
  // Silence has a peak of zero, so no gain could bring it to the level.
  EXPECT_EQ(ScaledToPeak({0.0f, 0.0f}), (std::vector<std::int16_t>{0, 0}));
  EXPECT_TRUE(ScaledToPeak({}).empty());
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // NaN and infinity become 0 and must not count towards the peak: 0.5 still sets the gain and
  // reaches 32767.
  const std::vector<std::int16_t> out = ScaledToPeak({nan, 0.5f, inf, -0.25f}, 0.0);
  EXPECT_EQ(out, (std::vector<std::int16_t>{0, 32767, 0, -16384}));
}

}  // namespace
}  // namespace magicshop::media
