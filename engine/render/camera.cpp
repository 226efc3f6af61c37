/*
 * Picks a scene's main camera and converts points between screen and world, the two conversions
 * undoing each other about the view's centre.
 */
#include "engine/render/camera.h"

#include "engine/core/engine.h"

namespace vel {

Camera* Camera::mainOf(const Scene& scene) {
  for (auto* o : scene.findGameObjectsWithTag("MainCamera"))
    for (auto* c : o->getComponents<Camera>())
      if (c->isActiveAndEnabled()) return c;
  for (auto* c : scene.findObjectsOfType<Camera>())
    if (c->enabled()) return c;
  return nullptr;
}

Camera* Camera::main() { return Engine::hasCurrent() ? mainOf(currentScene()) : nullptr; }

// With orthographicSize 5, pixelsPerUnit is kScreenHeight / 10, so a point at the top edge,
// kScreenHeight / 2 above the centre, lands 5 units above the camera.
Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
  const Vec3 c = transform().position();
  const float ppu = pixelsPerUnit();
  return {c.x + (screen.x - kScreenWidth / 2) / ppu, c.y + (screen.y - kScreenHeight / 2) / ppu, c.z + screen.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  const Vec3 c = transform().position();
  const float ppu = pixelsPerUnit();
  return {kScreenWidth / 2 + (world.x - c.x) * ppu, kScreenHeight / 2 + (world.y - c.y) * ppu, world.z - c.z};
}

}  // namespace vel
