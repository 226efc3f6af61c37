/*
 * Runs Box2D once per physics phase and keeps the lists that tie components to its bodies and
 * fixtures. A step brings pending changes into Box2D, solves, writes the results back and then
 * looks for new trigger overlaps; a separate frame hook delivers the collected reports. Components
 * are held by plain pointers in several lists, so one that goes away has to be taken out of each
 * of them.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/physics/box2d_units.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_relay.h"
#include "engine/physics/rigid_body.h"

namespace vel {
namespace {

using Clock = std::chrono::steady_clock;

// Also moves t to now, so that calls in a row measure adjoining spans with no gap between them.
double since(Clock::time_point& t) {
  const Clock::time_point now = Clock::now();
  const double s = std::chrono::duration<double>(now - t).count();
  t = now;
  return s;
}

// Keeps the order of the rest and does nothing when x is not in the list.
template <class T>
void eraseOne(std::vector<T*>& v, T* x) {
  auto it = std::find(v.begin(), v.end(), x);
  if (it != v.end()) v.erase(it);
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), world_(std::make_unique<b2World>(toMeters(Vec2{0, -9.81f}))),
      relay_(std::make_unique<ContactRelay>(*this)) {
  world_->SetContactListener(relay_.get());
  world_->SetContactFilter(relay_.get());
  // Nothing sleeps: a resting body must notice a collider teleported onto it, and the
  // game has only a handful of moving bodies.
  world_->SetAllowSleeping(false);
  // Both hooks capture this, so the destructor has to remove them before anything else goes.
  physicsHook_ = engine_.addFrameHook(FramePhase::Physics, [this] { step(static_cast<float>(engine_.deltaTime())); });
  contactsHook_ = engine_.addFrameHook(FramePhase::Contacts, [this] { deliverReports(); });
}

PhysicsWorld::~PhysicsWorld() {
  engine_.removeFrameHook(physicsHook_);
  engine_.removeFrameHook(contactsHook_);
  // Components that outlive the world (made while the engine shut down) let go of it;
  // Box2D frees the bodies and fixtures with the b2World.
  for (RigidBody* rb : bodies_) {
    // With world_ null, a component destroyed later does not call back into this world.
    rb->world_ = nullptr;
    rb->body_ = nullptr;
    rb->attached_.clear();
  }
  for (Collider* c : colliders_) {
    c->world_ = nullptr;
    c->body_ = nullptr;
    c->staticBody_ = nullptr;
    c->fixtures_.clear();
    c->nearby_.clear();
  }
  // The relay is a separate object that the b2World knows only by pointer; after this it no longer
  // refers to it.
  world_->SetContactListener(nullptr);
  world_->SetContactFilter(nullptr);
}

Vec2 PhysicsWorld::gravity() const { return toUnits(world_->GetGravity()); }

void PhysicsWorld::setGravity(Vec2 g) {
  if (!isFinite(g)) {
    logError("physics: gravity ignored: not a finite vector");
    return;
  }
  world_->SetGravity(toMeters(g));
}

// Switching either way starts the totals from zero.
void PhysicsWorld::setProfiling(bool on) {
  profiling_ = on;
  profile_ = {};
}

void PhysicsWorld::step(float seconds) {
  collisions_.clear();  // reports nobody delivered are dropped, never carried over
  triggers_.clear();
  // The clock is read only while profiling. Each since() below restarts t, so every phase is
  // charged with its own time alone.
  Clock::time_point t = profiling_ ? Clock::now() : Clock::time_point{};
  syncBeforeStep();
  if (profiling_) profile_.sync += since(t);
  world_->Step(seconds, kVelocityIterations, kPositionIterations);
  if (profiling_) profile_.solver += since(t);
  writeBack();
  if (profiling_) profile_.writeBack += since(t);
  findTriggerEnters();
  if (profiling_) {
    profile_.triggers += since(t);
    ++profile_.steps;
  }
}

// ---- membership ----------------------------------------------------------------

void PhysicsWorld::addBody(RigidBody& rb) {
  rb.world_ = this;
  bodies_.push_back(&rb);
}

// Only registers the collider; its fixtures come later. Call it just for a collider without a
// world, as a second call would list it twice.
void PhysicsWorld::addCollider(Collider& c) {
  c.world_ = this;
  colliders_.push_back(&c);
  triggersDirty_ = true;
}

void PhysicsWorld::removeBody(RigidBody& rb) {
  while (!rb.attached_.empty()) {
    Collider& c = *rb.attached_.back();
    // Has to come before DestroyBody(), which frees the body's fixtures and would leave the
    // collider with dangling pointers to them.
    destroyFixtures(c);
    // Also takes c out of rb.attached_, which is what ends this loop.
    attach(c, nullptr);
    unresolved_.push_back(&c);  // a body further up may take it
  }
  if (rb.body_) world_->DestroyBody(rb.body_);
  rb.body_ = nullptr;
  rb.world_ = nullptr;
  eraseOne(bodies_, &rb);
  eraseOne(movedBodies_, &rb);
}

// Keeps both directions in step, the collider's body_ and the body's attached_ list; a null rb
// only detaches.
void PhysicsWorld::attach(Collider& c, RigidBody* rb) {
  if (c.body_) eraseOne(c.body_->attached_, &c);
  c.body_ = rb;
  if (rb) rb->attached_.push_back(&c);
}

// The flag stands for membership in movedColliders_, so a collider is listed at most once and
// removing one entry is enough.
void PhysicsWorld::markMoved(Collider& c) {
  if (c.movedSincePass_) return;
  c.movedSincePass_ = true;
  movedColliders_.push_back(&c);
}

void PhysicsWorld::markMoved(RigidBody& rb) {
  if (rb.movedSincePass_) return;
  rb.movedSincePass_ = true;
  movedBodies_.push_back(&rb);
}

void PhysicsWorld::removeCollider(Collider& c) {
  // The fixtures sit on the own static body or on the attached one, so they go before either link
  // is cut.
  destroyFixtures(c);
  if (c.staticBody_) world_->DestroyBody(c.staticBody_);
  c.staticBody_ = nullptr;
  attach(c, nullptr);
  dropReportsOf(c);
  eraseOne(colliders_, &c);
  eraseOne(movedColliders_, &c);
  // Removes every entry, since removeBody() adds to this list without looking for duplicates.
  std::erase(unresolved_, &c);
  eraseOne(triggerColliders_, &c);
  // Other triggers may remember this collider as a neighbour, and their pointers would dangle.
  for (Collider* t : triggerColliders_) eraseOne(t->nearby_, &c);
  c.world_ = nullptr;
  c.bound_ = false;
}

// A record goes when the collider is on either side of it, so no handler is given a pointer to a
// removed collider.
void PhysicsWorld::dropReportsOf(const Collider& c) {
  std::erase_if(collisions_, [&](const CollisionRecord& r) { return r.a == &c || r.b == &c; });
  std::erase_if(triggers_, [&](const TriggerRecord& r) { return r.a == &c || r.b == &c; });
  std::erase_if(overlaps_, [&](const Overlap& o) { return o.a == &c || o.b == &c; });
}

void PhysicsWorld::colliderEnabledChanged(Collider& c) {
  // Off takes effect at once (no more contacts, no more reports); on at the next step.
  if (!c.enabled() && !world_->IsLocked()) destroyFixtures(c);
  c.shapeDirty_ = true;
}

}  // namespace vel
