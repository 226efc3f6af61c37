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
