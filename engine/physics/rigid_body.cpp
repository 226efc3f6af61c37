/*
 * Keeps a component's settings and its Box2D body in step, converting between units and metres,
 * degrees and radians. Type, mass, gravity scale, bullet and fixed rotation are stored in the
 * component and passed on only if a body exists, while velocity, force and pose go straight to the
 * body, creating it on first use. Non-finite numbers are logged and ignored, leaving the old value
 * in place.
 */
#include "engine/physics/rigid_body.h"

#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/physics/box2d_units.h"
#include "engine/physics/physics_world.h"

namespace vel {
namespace {

void rejected(const char* what, const std::string& why) {
  logError(std::string("rigid body: ") + what + " ignored: " + why);
}

}  // namespace

RigidBody::RigidBody() {
  // Components hear nothing when they are attached: join the running engine's world now
  // and get bound to the object at the next step (or at the first call that needs it).
  if (Engine::hasCurrent()) Engine::current().service<PhysicsWorld>().addBody(*this);
}

RigidBody::~RigidBody() {
  if (world_) world_->removeBody(*this);
}

// Covers a component made while no engine was running: it joins the world of its object's engine
// here, so it must be attached to an object by then. Const getters come through here too, hence
// the cast.
PhysicsWorld& RigidBody::world() const {
  if (!world_) gameObject().scene().engine().service<PhysicsWorld>().addBody(const_cast<RigidBody&>(*this));
  return *world_;
}

b2Body* RigidBody::body() const {
  if (!body_) world().createBody(const_cast<RigidBody&>(*this));
  return body_;
}

void RigidBody::setType(BodyType t) {
  if (t == type_) return;
  type_ = t;
  if (body_) {
    // Box2D recomputes the mass from the fixtures when the type changes, so mass_ has to be
    // applied again afterwards.
    body_->SetType(toBox2D(t));
    applyMass();
  }
}

Vec2 RigidBody::velocity() const { return toUnits(body()->GetLinearVelocity()); }

void RigidBody::setVelocity(Vec2 v) {
  if (!isFinite(v)) return rejected("velocity", "not a finite vector");
  body()->SetLinearVelocity(toMeters(v));
}

float RigidBody::angularVelocity() const { return radToDeg(body()->GetAngularVelocity()); }

void RigidBody::setAngularVelocity(float degreesPerSecond) {
  if (!std::isfinite(degreesPerSecond)) return rejected("angular velocity", "not finite");
  body()->SetAngularVelocity(degToRad(degreesPerSecond));
}

void RigidBody::addForce(Vec2 force) {
  if (!isFinite(force)) return rejected("force", "not a finite vector");
  // The true wakes a sleeping body, which would otherwise ignore the force.
  body()->ApplyForceToCenter(toMeters(force), true);
}

void RigidBody::setMass(float mass) {
  if (!std::isfinite(mass) || mass <= 0) return rejected("mass", "must be above 0, got " + std::to_string(mass));
  mass_ = mass;
  applyMass();
}

void RigidBody::setGravityScale(float scale) {
  if (!std::isfinite(scale)) return rejected("gravity scale", "not finite");
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void RigidBody::setBullet(bool on) {
  bullet_ = on;
  if (body_) body_->SetBullet(on);
}

void RigidBody::setFixedRotation(bool on) {
  fixedRotation_ = on;
  if (body_) {
    // This also makes Box2D recompute the mass from the fixtures, so applyMass must follow.
    body_->SetFixedRotation(on);
    applyMass();
  }
}

Vec2 RigidBody::position() const { return toUnits(body()->GetPosition()); }

// Box2D's angle is not wrapped: a body turned by 370 degrees reads as 10 here.
float RigidBody::angle() const { return normalizeDegrees(radToDeg(body()->GetAngle())); }

void RigidBody::teleport(Vec2 p) {
  if (!isFinite(p)) return rejected("teleport", "not a finite position");
  b2Body* b = body();
  Transform& t = transform();
  t.setPosition({p.x, p.y, t.position().z});
  b->SetTransform(toMeters(p), b->GetAngle());
  b->SetAwake(true);
  // Without this, the next step would take the changed transform for a move by game code.
  notePlaced();
}

void RigidBody::setAngle(float degrees) {
  if (!std::isfinite(degrees)) return rejected("angle", "not finite");
  b2Body* b = body();
  Transform& t = transform();
  t.setRotation(degrees);
  b->SetTransform(b->GetPosition(), degToRad(degrees));
  b->SetAwake(true);
  notePlaced();
}

// Records the pose from both sides, transform and body, once both are set. It also marks the body
// as moved, so that the next trigger pass tests its colliders again. Needs an existing body.
void RigidBody::notePlaced() {
  const Transform& t = transform();
  seenPosition_ = t.position();
  seenRotation_ = t.rotation();
  const b2Vec2 p = body_->GetPosition();
  placedPosition_ = {p.x, p.y};
  placedAngle_ = body_->GetAngle();
  if (world_) world_->markMoved(*this);
}

// A dynamic body weighs mass_ whatever its colliders' areas; they only place its centre
// of mass and shape its rotational inertia.
void RigidBody::applyMass() {
  if (!body_ || type_ != BodyType::Dynamic) return;
  body_->ResetMassData();
  b2MassData md;
  body_->GetMassData(&md);
  const float centerSq = b2Dot(md.center, md.center);
  if (md.mass > 0) {
    const float k = mass_ / md.mass;
    // Box2D gives the inertia about the body's origin, so the centre's share is taken off before
    // scaling and added back with the new mass. With fixture mass 4, inertia 6, centerSq 1 and
    // mass_ 2, aboutCenter is 2 and k is 0.5, giving 1 + 2 = 3.
    const float aboutCenter = md.I - md.mass * centerSq;
    md.I = aboutCenter * k + mass_ * centerSq;
  } else {
    md.I = 0;
  }
  md.mass = mass_;
  body_->SetMassData(&md);
}

}  // namespace vel
