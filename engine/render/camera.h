#pragma once
// An orthographic camera looking along +z at the world. Its object's position is the
// centre of the view (the battle shakes it by moving the object); orthographicSize
// is half the view's height in world units; the view fills the logical screen.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/colour.h"
#include "engine/render/screen.h"

namespace vel {

class Scene;

class Camera : public Component {
 public:
  float orthographicSize = 5;
  Colour background = Colour::bytes(25, 28, 38);

  // The main camera of the current scene: the first active one on an object tagged
  // "MainCamera", else the first active camera; null when there is none.
  static Camera* main();
  static Camera* mainOf(const Scene& scene);

  float pixelsPerUnit() const { return kScreenHeight / (2 * orthographicSize); }
  // A screen point (logical units, y up) with z the distance in front of the camera,
  // to world coordinates: z of the result is the camera's z plus that distance.
  Vec3 screenToWorldPoint(Vec3 screen) const;
  // A world point to the screen; z of the result is its distance in front of the camera.
  Vec3 worldToScreenPoint(Vec3 world) const;
};

}  // namespace vel
