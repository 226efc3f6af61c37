#pragma once
// Splitting a simple polygon into the convex pieces Box2D can hold.
#include <vector>

#include "engine/base/result.h"
#include "engine/core/math.h"

namespace vel {

inline constexpr int kMaxPieceVertices = 8;  // Box2D's polygon vertex limit

// Convex pieces, counter-clockwise, 3..8 points each, that together cover the polygon.
// A convex polygon stays whole (split into fans beyond 8 points); a concave one becomes
// triangles. Repeated and collinear points are dropped. Fewer than three points,
// non-finite coordinates, a zero area or crossing edges are an error.
Result<std::vector<std::vector<Vec2>>> splitConvex(const std::vector<Vec2>& points);

}  // namespace vel
