#pragma once
// The bridge between the game's values and Box2D's (units and metres, body types), kept
// in one place. Box2D takes no NaN or infinity: check values with vel::isFinite first.
//
// One world unit is one metre. The playfield (about 5.4 x 9.6 units) and what moves on
// it (balls of one or two tenths of a unit, bricks of about half a unit) lie in the size
// range Box2D is tuned for. At our step of 0.02 s a ball at 15 units a second travels
// 0.3 units a step, far below Box2D's cap of 2 metres a step (100 units a second), and
// Box2D's default bounce threshold of 1 m/s is 1 unit a second, far below any ball's
// speed (colliders can lower it for slow objects, see Collider::setBounceThreshold).
// Forces stay in mass x units / s^2, so a push of 100 on a body of mass 1 adds
// 100 x 0.02 = 2 units a second in one step.
#include <box2d/box2d.h>

#include "engine/core/math.h"
#include "engine/physics/rigid_body.h"

namespace vel {

inline constexpr float kMetersPerUnit = 1.0f;

inline b2Vec2 toMeters(Vec2 v) { return {v.x * kMetersPerUnit, v.y * kMetersPerUnit}; }
inline float toMeters(float units) { return units * kMetersPerUnit; }
inline Vec2 toUnits(const b2Vec2& v) { return {v.x / kMetersPerUnit, v.y / kMetersPerUnit}; }
inline float toUnits(float meters) { return meters / kMetersPerUnit; }

inline b2BodyType toBox2D(BodyType t) {
  switch (t) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    case BodyType::Dynamic: break;
  }
  return b2_dynamicBody;
}

}  // namespace vel
