#include "game/core/random.h"

#include <gtest/gtest.h>

namespace magicshop {
namespace {

TEST(RandomGenerator, DrawsFollowTheRecurrence) {
  RandomGenerator rng;
  rng.state = 0;
  EXPECT_EQ(rng.Draw(), 0);
  EXPECT_EQ(rng.state, 1u);
  EXPECT_EQ(rng.Draw(), 346);
  EXPECT_EQ(rng.state, 22695478u);
  rng.state = 0xFFFFFFFFu;  // wraps modulo 2^32
  rng.Draw();
  EXPECT_EQ(rng.state, 0xFFFFFFFFu * 22695477u + 1u);
}

TEST(RandomGenerator, ReseedTakesTheSecondsAndThrowsOneDrawAway) {
  RandomGenerator a;
  a.Reseed(0);
  EXPECT_EQ(a.state, 1u);
  RandomGenerator b;
  b.Reseed(0x1'0000'0000LL + 5);  // only the low 32 bits of the clock count
  RandomGenerator c;
  c.Reseed(5);
  EXPECT_EQ(b.state, c.state);
  // Two reseeds in the same second repeat the same draws.
  RandomGenerator d;
  d.Reseed(1700000000);
  const auto first = d.Draw();
  d.Reseed(1700000000);
  EXPECT_EQ(d.Draw(), first);
}

}  // namespace
}  // namespace magicshop
