#pragma once
// What a behaviour learns about a solid contact (Behaviour::onCollisionEnter), and the
// axis-aligned bounds of a collider.
#include <array>

#include "engine/core/math.h"

namespace vel {

class GameObject;
class Collider;
class RigidBody;

// An axis-aligned box in world units.
struct Bounds {
  Vec2 min, max;
  Vec2 center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
  Vec2 size() const { return {max.x - min.x, max.y - min.y}; }
  Vec2 extents() const { return size() * 0.5f; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// A solid contact as one side sees it, delivered after the step that began it: the
// bounce is already resolved, so the bodies' velocities read in the handler are the
// ones after it. The pointers are valid for the handler's duration.
struct Collision {
  GameObject* gameObject = nullptr;  // the other object (the one holding `collider`)
  Collider* collider = nullptr;      // the other side's collider
  RigidBody* rigidBody = nullptr;    // the body moving `collider`; null for a body-less one
  Collider* ownCollider = nullptr;   // this side's collider
  std::array<Vec2, 2> points{};      // contact points in world units, where the shapes met
  int pointCount = 0;                // 1 or 2
  Vec2 normal;                       // unit length, from the other side towards this one
  Vec2 relativeVelocity;             // this side's velocity minus the other's as they met

  GameObject& other() const { return *gameObject; }
  Vec2 point(int i = 0) const { return points[static_cast<std::size_t>(i)]; }
};

}  // namespace vel
