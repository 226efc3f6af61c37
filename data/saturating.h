#pragma once
// 32-bit record arithmetic without overflow: sums are taken in 64 bits and
// pinned to the int32 range, so a huge delta can never wrap a balance around.
#include <cstdint>
#include <limits>

inline int32_t saturate32(int64_t v) {
  constexpr int64_t lo = std::numeric_limits<int32_t>::min();
  constexpr int64_t hi = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v < lo ? lo : (v > hi ? hi : v));
}

// a + b, pinned to the int32 range.
inline int32_t addSaturated(int32_t a, int32_t b) {
  return saturate32(static_cast<int64_t>(a) + static_cast<int64_t>(b));
}

// n / d rounded up, for d > 0 and any n: the integer form of ceil(n / d).
inline constexpr int64_t ceilDiv(int64_t n, int64_t d) {
  return n >= 0 ? (n + d - 1) / d : n / d;  // division truncates towards zero, which is up below 0
}
