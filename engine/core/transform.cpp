/*
 * Derives world values on demand by recursing through the parent chain; only local values are
 * stored, so moving a parent moves its children with nothing to update. Points go to world space
 * by scale, then rotation, then translation, and come back in the reverse order.
 */
#include "engine/core/transform.h"

#include "engine/core/object.h"

namespace vel {

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Vec3 Transform::transformPoint(Vec3 local) const {
  const Vec3 s = lossyScale();
  Vec2 v = rotateDegrees({local.x * s.x, local.y * s.y}, rotation());
  const Vec3 p = position();
  return {p.x + v.x, p.y + v.y, p.z + local.z * s.z};
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  const Vec3 p = position();
  const Vec3 s = lossyScale();
  Vec2 v = rotateDegrees({world.x - p.x, world.y - p.y}, -rotation());
  // An axis of zero scale cannot be inverted, so it yields 0 instead of a division by zero.
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {div(v.x, s.x), div(v.y, s.y), div(world.z - p.z, s.z)};
}

Vec3 Transform::position() const {
  const Transform* par = parent();
  return par ? par->transformPoint(localPos_) : localPos_;
}

void Transform::setPosition(Vec3 p) {
  const Transform* par = parent();
  localPos_ = par ? par->inverseTransformPoint(p) : p;
}

float Transform::rotation() const {
  const Transform* par = parent();
  // Wrapped on reading, not on storing: parent 350 plus local 20 reads as 10.
  return normalizeDegrees(par ? par->rotation() + localRot_ : localRot_);
}

void Transform::setRotation(float degrees) {
  const Transform* par = parent();
  localRot_ = par ? degrees - par->rotation() : degrees;
}

Vec3 Transform::lossyScale() const {
  const Transform* par = parent();
  if (!par) return localScale_;
  const Vec3 ps = par->lossyScale();
  return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

}  // namespace vel
