#pragma once
// Position, rotation about z and scale of an object, relative to its parent.
#include "engine/core/math.h"

namespace vel {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  // Local values (relative to the parent; world values for a root object).
  Vec3 localPosition() const { return localPos_; }
  void setLocalPosition(Vec3 p) { localPos_ = p; }
  float localRotation() const { return normalizeDegrees(localRot_); }
  void setLocalRotation(float degrees) { localRot_ = degrees; }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }

  // World values, through the parent chain (2D: rotation about z, scale per axis).
  Vec3 position() const;
  void setPosition(Vec3 p);
  float rotation() const;  // degrees in [0, 360)
  void setRotation(float degrees);
  Vec3 lossyScale() const;

  void translate(Vec3 d) { setPosition(position() + d); }
  // Maps a point of this object's local space to world space, and back.
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

 private:
  GameObject& owner_;
  Vec3 localPos_{};
  float localRot_ = 0;
  Vec3 localScale_{1, 1, 1};
};

}  // namespace vel
