#pragma once
// Equal texts and lists of lines, compared eight bytes at a time. The mirror
// compares every shown caption and line at every tick, and the WebAssembly
// build's memcmp goes a byte at a time.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace magicshop::view {

inline bool SameText(const std::string& a, const std::string& b) noexcept {
  const std::size_t size = a.size();
  if (size != b.size()) return false;
  const char* p = a.data();
  const char* q = b.data();
  std::size_t at = 0;
  for (; at + 8 <= size; at += 8) {
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    std::memcpy(&x, p + at, 8);
    std::memcpy(&y, q + at, 8);
    if (x != y) return false;
  }
  for (; at < size; ++at) {
    if (p[at] != q[at]) return false;
  }
  return true;
}

inline bool SameLines(const std::vector<std::string>& a, const std::vector<std::string>& b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!SameText(a[i], b[i])) return false;
  }
  return true;
}

}  // namespace magicshop::view
