#pragma once
// Small builders of physics scenes for the tests: walls, balls, bricks, triggers, and a
// behaviour that writes down what it hears.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace kit {

struct Heard {
  std::string who;   // the hearing object's name
  std::string what;  // "collision" or "trigger"
  std::string other;
  vel::Vec2 ownVelocity;  // the hearing object's body velocity when it heard
  vel::Collision collision;
  std::uint64_t frame = 0;
};

// Records every report its object hears; optionally destroys an object at the first.
struct Listener : vel::Behaviour {
  std::vector<Heard>* log = nullptr;
  vel::GameObject* destroyOnReport = nullptr;

  vel::Vec2 velocityNow() const {
    auto* rb = gameObject().getComponent<vel::RigidBody>();
    return rb ? rb->velocity() : vel::Vec2{};
  }
  void onCollisionEnter(const vel::Collision& c) override {
    log->push_back({gameObject().name(), "collision", c.gameObject->name(), velocityNow(), c, frame()});
    react();
  }
  void onTriggerEnter(vel::Collider& other) override {
    log->push_back({gameObject().name(), "trigger", other.gameObject().name(), velocityNow(), {}, frame()});
    react();
  }
  std::uint64_t frame() const { return gameObject().scene().engine().frameCount(); }
  void react() {
    if (destroyOnReport) gameObject().scene().destroy(*destroyOnReport);
    destroyOnReport = nullptr;
  }
};

inline Listener& listen(vel::GameObject& o, std::vector<Heard>& log) {
  auto& l = o.addComponent<Listener>();
  l.log = &log;
  return l;
}

inline vel::GameObject& object(vel::Scene& s, const std::string& name, vel::Vec2 at,
                               const std::string& tag = "Untagged") {
  auto& o = s.createObject(name);
  o.transform().setPosition({at.x, at.y, 0});
  o.setTag(tag);
  return o;
}

// A static box without a body: a wall or a brick.
inline vel::BoxCollider& staticBox(vel::Scene& s, const std::string& name, vel::Vec2 center, vel::Vec2 size,
                                   float bounciness = 1, float friction = 0) {
  auto& box = object(s, name, center).addComponent<vel::BoxCollider>();
  box.setSize(size);
  box.setBounciness(bounciness);
  box.setFriction(friction);
  return box;
}

// A bouncy, frictionless, weightless ball.
inline vel::RigidBody& ball(vel::Scene& s, const std::string& name, vel::Vec2 at, vel::Vec2 velocity,
                            float radius = 0.1f, bool bullet = true) {
  auto& o = object(s, name, at, "ball");
  auto& rb = o.addComponent<vel::RigidBody>();
  rb.setGravityScale(0);
  rb.setBullet(bullet);
  rb.setFixedRotation(true);
  auto& c = o.addComponent<vel::CircleCollider>();
  c.setRadius(radius);
  c.setBounciness(1);
  c.setFriction(0);
  rb.setVelocity(velocity);
  return rb;
}

// Four walls around the rectangle [0, w] x [0, h], `thick` units thick, outside it.
inline void walls(vel::Scene& s, float w, float h, float thick = 0.2f) {
  staticBox(s, "wallLeft", {-thick / 2, h / 2}, {thick, h + 2 * thick});
  staticBox(s, "wallRight", {w + thick / 2, h / 2}, {thick, h + 2 * thick});
  staticBox(s, "wallBottom", {w / 2, -thick / 2}, {w + 2 * thick, thick});
  staticBox(s, "wallTop", {w / 2, h + thick / 2}, {w + 2 * thick, thick});
}

inline vel::Vec2 at(const vel::GameObject& o) { return o.transform().position().xy(); }

}  // namespace kit
