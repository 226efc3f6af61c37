#pragma once
// The logical screen: a portrait 540 x 960 area, y growing upward from the bottom
// left corner. Touch positions, the interface canvas and the drawn frame all use
// these units; the window scales them to its real size.
#include <algorithm>

#include "engine/core/math.h"

namespace vel {

inline constexpr float kScreenWidth = 540;
inline constexpr float kScreenHeight = 960;

// An axis-aligned rectangle: x, y its lower left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  // Half-open on the upper sides, so a rectangle of no width or height holds nothing.
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
  constexpr bool empty() const { return width <= 0 || height <= 0; }
  constexpr bool operator==(const Rect&) const = default;

  // From two opposite corners in any order.
  static Rect fromCorners(Vec2 a, Vec2 b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
  }
  // The overlap of two rectangles (empty when they do not overlap).
  static Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
};

inline constexpr Rect kScreenRect{0, 0, kScreenWidth, kScreenHeight};

}  // namespace vel
