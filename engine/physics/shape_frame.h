#pragma once
// Placing a collider's local geometry: scale first, then rotation, then position.
#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace vel {

struct ShapeFrame {
  Vec2 position;
  float rotation = 0;  // degrees
  Vec3 scale{1, 1, 1};

  Vec2 map(Vec2 local) const {
    const Vec2 scaled{local.x * scale.x, local.y * scale.y};
    return position + (rotation == 0 ? scaled : rotateDegrees(scaled, rotation));
  }
  // A circle stays a circle: it scales with the larger of the two axis scales.
  float mapRadius(float r) const { return r * std::max(std::abs(scale.x), std::abs(scale.y)); }
};

}  // namespace vel
