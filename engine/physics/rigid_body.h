#pragma once
// A rigid body as a component. The body moves its object (and the colliders on it and
// on its children): after each step its position and angle are written to the object's
// transform, and when game code moves the transform the body is teleported there
// before the next step.
//
//   auto& rb = ball.addComponent<vel::RigidBody>();
//   rb.setGravityScale(0);
//   rb.setBullet(true);
//   rb.setVelocity({0, 7});
//
// A disabled body, or one on an inactive or destroyed object, takes no part in the
// world (its colliders neither collide nor report) until it is enabled again.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;

namespace vel {

class PhysicsWorld;
class Collider;

enum class BodyType { Dynamic, Kinematic, Static };

class RigidBody : public Component {
 public:
  RigidBody();
  ~RigidBody() override;
  RigidBody(const RigidBody&) = delete;
  RigidBody& operator=(const RigidBody&) = delete;

  BodyType type() const { return type_; }
  void setType(BodyType t);

  // Linear velocity in units a second.
  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  // Angular velocity in degrees a second, counter-clockwise positive.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);

  // A force (mass x units / s^2) acting over the next step only, at the centre of mass:
  // it changes the velocity by force / mass x 0.02. Forces of one frame add up.
  void addForce(Vec2 force);

  // Mass of a dynamic body: 1 unless set, whatever the size of its colliders.
  float mass() const { return mass_; }
  void setMass(float mass);
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);

  // Continuous collision against every other body, also dynamic ones (dynamic bodies
  // are always swept against static and kinematic ones).
  bool isBullet() const { return bullet_; }
  void setBullet(bool on);
  bool fixedRotation() const { return fixedRotation_; }
  void setFixedRotation(bool on);

  // The body's position and angle (degrees in [0, 360)), as of the last step or move.
  Vec2 position() const;
  float angle() const;
  // Moves the body and its object at once, without sweeping the way in between
  // (how the shield follows a finger). The velocity is kept.
  void teleport(Vec2 position);
  void setAngle(float degrees);

 private:
  friend class PhysicsWorld;
  b2Body* body() const;  // binds on first use
  PhysicsWorld& world() const;
  void applyMass();

  mutable PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  BodyType type_ = BodyType::Dynamic;
  float mass_ = 1.0f;
  float gravityScale_ = 1.0f;
  bool bullet_ = false;
  bool fixedRotation_ = false;
  // The transform as the world last wrote or saw it: a difference is a move by game code.
  Vec3 seenPosition_;
  float seenRotation_ = 0;
  // The body's pose (metres, radians) as last placed or written back: a difference after
  // a step is a move by Box2D.
  Vec2 placedPosition_;
  float placedAngle_ = 0;
  bool movedSincePass_ = false;  // placed, moved or switched on since the last trigger pass
  std::vector<Collider*> attached_;  // the colliders it moves
  void notePlaced();
};

}  // namespace vel
