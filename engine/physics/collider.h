#pragma once
// Colliders as components: the shapes that touch. A collider belongs to the nearest
// RigidBody on its object or its parents; without one it is a static collider that
// follows its object's transform. Sizes and offsets are in the object's local space and
// scale with it (a circle with its larger axis scale).
//
// Solid colliders bounce off each other and report Behaviour::onCollisionEnter to both
// sides; triggers only report Behaviour::onTriggerEnter to both sides once when the
// overlap begins (also trigger against trigger, and on kinematic or static bodies).
// Two colliders touch when each one's category is in the other's mask. Two solid
// colliders meet only when at least one of them is on a dynamic body: a kinematic body
// passes through static colliders and other kinematic bodies without a report (a
// trigger on one side meets them all).
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/collision.h"

class b2Body;
class b2Fixture;

namespace vel {

class PhysicsWorld;
class RigidBody;

// A collider's geometry in its object's local space, before the object's scale.
struct ColliderShape {
  struct Circle {
    Vec2 center;
    float radius = 0;
  };
  std::vector<Circle> circles;
  std::vector<std::vector<Vec2>> polygons;  // convex, counter-clockwise, 3 to 8 points
};

class Collider : public Component {
 public:
  ~Collider() override;
  Collider(const Collider&) = delete;
  Collider& operator=(const Collider&) = delete;

  bool isTrigger() const { return trigger_; }
  void setTrigger(bool on);

  // Material: 0 friction and bounciness 1 keep a ball's speed. Two touching colliders
  // use the larger bounciness and the geometric mean of the frictions.
  float friction() const { return friction_; }
  void setFriction(float f);
  float bounciness() const { return bounciness_; }
  void setBounciness(float b);
  // Slower approaches than this (units a second) do not bounce; the lower of the two
  // colliders' thresholds counts.
  float bounceThreshold() const { return bounceThreshold_; }
  void setBounceThreshold(float unitsPerSecond);

  std::uint16_t category() const { return category_; }
  void setCategory(std::uint16_t bits);
  std::uint16_t mask() const { return mask_; }
  void setMask(std::uint16_t bits);

  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 o);

  // The world-space box around the collider as its object stands now.
  Bounds bounds() const;
  // The body that moves this collider; null for a static collider without one.
  RigidBody* attachedBody() const;
  // Taking part in the world: enabled, on an active object not marked for destruction,
  // and its body (if any) enabled too.
  bool simulated() const;
  // Creation number, unique per run; orders reports between colliders of one object.
  std::uint32_t serial() const { return serial_; }

  virtual const ColliderShape& localShape() const = 0;

 protected:
  Collider();
  void shapeChanged();  // the local shape changed: fixtures are rebuilt before the next step
  virtual void rebuildShape() = 0;
  void onEnabledChanged() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld& world() const;
  void materialChanged();
  void filterChanged();

  mutable PhysicsWorld* world_ = nullptr;
  std::uint32_t serial_;
  bool trigger_ = false;
  float friction_ = 0.4f;
  float bounciness_ = 0.0f;
  float bounceThreshold_ = 1.0f;
  std::uint16_t category_ = 0x0001;
  std::uint16_t mask_ = 0xFFFF;
  Vec2 offset_;

  // Owned by the world's bookkeeping.
  bool bound_ = false;
  bool shapeDirty_ = true;
  RigidBody* body_ = nullptr;       // the attached body, when there is one
  b2Body* staticBody_ = nullptr;    // own static body, when there is none
  std::vector<b2Fixture*> fixtures_;
  Vec3 builtScale_;                 // the object's scale the fixtures were built for
  Vec2 builtRelPosition_;           // for a collider on a child of its body's object
  float builtRelRotation_ = 0;
  Vec3 seenPosition_;               // the transform as the own static body last saw it
  float seenRotation_ = 0;
  bool movedSincePass_ = false;     // rebuilt, refiltered or moved since the last trigger pass
  // A moving trigger's neighbourhood: the solid colliders near it when it last looked,
  // and the box (metres) it looked in.
  std::vector<Collider*> nearby_;
  Bounds queryBox_;
  bool queryValid_ = false;
};

class CircleCollider : public Collider {
 public:
  CircleCollider() { rebuildShape(); }
  float radius() const { return radius_; }
  void setRadius(float r);
  const ColliderShape& localShape() const override { return shape_; }

 private:
  void rebuildShape() override;
  float radius_ = 0.5f;
  ColliderShape shape_;
};

class BoxCollider : public Collider {
 public:
  BoxCollider() { rebuildShape(); }
  Vec2 size() const { return size_; }
  void setSize(Vec2 s);
  const ColliderShape& localShape() const override { return shape_; }

 private:
  void rebuildShape() override;
  Vec2 size_{1, 1};
  ColliderShape shape_;
};

// Any simple polygon (convex or not, either winding); it is split into convex pieces.
// Fewer than three points, a zero area or crossing edges give no shape (logged).
class PolygonCollider : public Collider {
 public:
  PolygonCollider();
  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> points);
  const ColliderShape& localShape() const override { return shape_; }

 private:
  void rebuildShape() override;
  std::vector<Vec2> points_;
  ColliderShape shape_;
};

}  // namespace vel
