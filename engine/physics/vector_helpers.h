#pragma once
// Direction helpers of the physics layer. (Turning a vector by degrees is
// vel::rotateDegrees in engine/core/math.h.)
#include "engine/core/math.h"

namespace vel {

// The signed angle in degrees that turns direction `from` onto direction `to`:
// counter-clockwise positive, in -180..180 (exactly opposite directions give 180).
// Either vector being zero gives 0.
float signedAngle(Vec2 from, Vec2 to);

// The vector scaled to length 1; a zero (or vanishingly short) vector stays zero.
Vec2 normalizedOrZero(Vec2 v);

}  // namespace vel
