#include "engine/physics/vector_helpers.h"

#include <cmath>

namespace vel {
namespace {
// Shorter vectors count as zero: their direction is noise.
constexpr double kMinLength = 1e-5;
}  // namespace

float signedAngle(Vec2 from, Vec2 to) {
  const double fx = from.x, fy = from.y, tx = to.x, ty = to.y;
  const double lengths = std::sqrt((fx * fx + fy * fy) * (tx * tx + ty * ty));
  if (!(lengths > kMinLength * kMinLength)) return 0.0f;
  const double cross = fx * ty - fy * tx;
  const double dot = fx * tx + fy * ty;
  double degrees = std::atan2(cross, dot) * (180.0 / 3.14159265358979323846);
  if (degrees <= -180.0) degrees = 180.0;  // opposite directions: one answer, not two
  return static_cast<float>(degrees);
}

Vec2 normalizedOrZero(Vec2 v) {
  const double x = v.x, y = v.y;
  const double length = std::sqrt(x * x + y * y);
  if (!(length > kMinLength)) return {};
  return {static_cast<float>(x / length), static_cast<float>(y / length)};
}

}  // namespace vel
