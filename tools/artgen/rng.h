#pragma once
// Seeded variation for the pictures: the same seed always draws the same
// pixels, so builds are reproducible (never seed from the clock).
#include <cstdint>

namespace artgen {

class Rng {
 public:
  explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {
    if (state_ == 0) state_ = 1;
  }
  std::uint32_t Next() {  // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Uniform in [lo, hi).
  float Range(float lo, float hi) { return lo + (hi - lo) * float(Next() >> 8) / float(1u << 24); }

 private:
  std::uint32_t state_;
};

}  // namespace artgen
