#include "playfield/drop_script.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace {

constexpr float kFloorY = -6.0f;
// Far beyond every edge of the field: a turned pickup that never sinks below the floor
// (sideways or upwards) is still cleared once it gets here.
constexpr float kFarOutside = 30.0f;

}  // namespace

void DropScript::update() {
  vel::Transform& t = transform();
  const float step = static_cast<float>(vel::Engine::current().deltaTime()) * speed;
  const vel::Vec2 down = vel::rotateDegrees({0, -1}, t.rotation()) * step;
  t.translate({down.x, down.y, 0});
  const vel::Vec3 p = t.position();
  if (p.y < kFloorY || p.y > kFarOutside || std::fabs(p.x) > kFarOutside) gameObject().scene().destroy(gameObject());
}
