// One physics step of a battle playfield: 100 static bricks, 4 walls, 2 bouncing balls,
// 10 kinematic bodies (the shield and patrolling monsters) and 20 triggers (the bottom,
// two dash pads, the hero's body, and falling shots and pickups, which the game moves by
// their transforms every frame), with the contact and trigger passes. The counters split
// the step: the Box2D step itself ("solver_us"), the trigger pass ("triggers_us"), the
// rest, and the ratio of the trigger pass to the Box2D step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/vector_helpers.h"

namespace {

using vel::Vec2;

constexpr float kW = 5.4f, kH = 9.6f;

vel::GameObject& place(vel::Scene& s, const std::string& name, Vec2 at, const char* tag) {
  auto& o = s.createObject(name);
  o.setTag(tag);
  o.transform().setPosition({at.x, at.y, 0});
  return o;
}

vel::BoxCollider& box(vel::GameObject& o, Vec2 size, bool trigger = false) {
  auto& c = o.addComponent<vel::BoxCollider>();
  c.setSize(size);
  c.setTrigger(trigger);
  c.setBounciness(1);
  c.setFriction(0);
  return c;
}

vel::RigidBody& kinematic(vel::GameObject& o) {
  auto& rb = o.addComponent<vel::RigidBody>();
  rb.setType(vel::BodyType::Kinematic);
  return rb;
}

// Keeps a ball at its speed, as the game's ball does every frame.
struct SteadySpeed : vel::Behaviour {
  float speed = 7;
  vel::RigidBody* rb = nullptr;
  void update() override { rb->setVelocity(vel::normalizedOrZero(rb->velocity()) * speed); }
  void onCollisionEnter(const vel::Collision&) override { ++contacts; }
  void onTriggerEnter(vel::Collider&) override { ++contacts; }
  int contacts = 0;
};

struct Playfield {
  vel::Engine engine;
  std::vector<vel::GameObject*> falling;  // shots and pickups, back to the top when out
  std::vector<vel::RigidBody*> patrol;
  vel::RigidBody* shield = nullptr;
  std::vector<SteadySpeed*> balls;

  Playfield() {
    vel::Scene& s = engine.scene();
    for (int i = 0; i < 100; ++i) {
      const float x = 0.45f + 0.5f * static_cast<float>(i % 10);
      const float y = 5.0f + 0.3f * static_cast<float>(i / 10);
      box(place(s, "brick" + std::to_string(i), {x, y}, "brick"), {0.46f, 0.26f});
    }
    box(place(s, "wallMainLeft", {-0.1f, kH / 2}, "wallMainLeft"), {0.2f, kH});
    box(place(s, "wallMainRight", {kW + 0.1f, kH / 2}, "wallMainRight"), {0.2f, kH});
    box(place(s, "wallMainUpper", {kW / 2, kH + 0.1f}, "wallMainUpper"), {kW, 0.2f});
    box(place(s, "floor", {kW / 2, -0.6f}, "Untagged"), {kW, 0.2f});  // keeps the balls in play

    for (int i = 0; i < 2; ++i) {
      auto& o = place(s, "ball" + std::to_string(i), {1.0f + 3.0f * static_cast<float>(i), 1.5f}, "ball");
      auto& rb = o.addComponent<vel::RigidBody>();
      rb.setGravityScale(0);
      rb.setBullet(true);
      rb.setFixedRotation(true);
      auto& c = o.addComponent<vel::CircleCollider>();
      c.setRadius(0.1f);
      c.setBounciness(1);
      c.setFriction(0);
      auto& steady = o.addComponent<SteadySpeed>();
      steady.rb = &rb;
      steady.speed = i == 0 ? 7.0f : 15.0f;
      rb.setVelocity(vel::Vec2{0.6f, 0.8f} * steady.speed);
      balls.push_back(&steady);
    }

    auto& shieldObject = place(s, "shield", {kW / 2, 0.8f}, "paddle");
    shield = &kinematic(shieldObject);
    box(shieldObject, {1.0f, 0.12f});
    for (int i = 0; i < 9; ++i) {
      auto& m = place(s, "monster" + std::to_string(i), {0.6f + 0.5f * static_cast<float>(i), 8.4f}, "monster");
      patrol.push_back(&kinematic(m));
      m.addComponent<vel::CircleCollider>().setRadius(0.2f);
    }

    box(place(s, "bottom", {kW / 2, -0.3f}, "bottom"), {kW, 0.2f}, true);
    box(place(s, "dashUp", {1.0f, 3.0f}, "dashUp"), {0.4f, 0.4f}, true);
    box(place(s, "dashDown", {4.4f, 3.5f}, "dashDown"), {0.4f, 0.4f}, true);
    auto& hero = place(s, "hero", {kW / 2, 0.4f}, "Untagged");
    box(hero, {0.6f, 0.4f}, true);
    for (int i = 0; i < 16; ++i) {
      const bool shot = i < 8;
      auto& o = place(s, (shot ? "shot" : "pickup") + std::to_string(i),
                      {0.4f + 0.3f * static_cast<float>(i), 4.0f + 0.25f * static_cast<float>(i)},
                      shot ? "monsterAttack" : "dropCoin");
      box(o, {0.15f, 0.15f}, true);
      falling.push_back(&o);
    }
    engine.step();
  }

  void frame() {
    const float t = static_cast<float>(engine.frameCount()) * 0.02f;
    shield->teleport({kW / 2 + 1.8f * std::sin(t * 1.3f), 0.8f});
    for (std::size_t i = 0; i < patrol.size(); ++i)
      patrol[i]->setVelocity({0.25f * std::sin(t + static_cast<float>(i)), 0});
    for (std::size_t i = 0; i < falling.size(); ++i) {
      vel::Transform& ft = falling[i]->transform();
      vel::Vec3 p = ft.position();
      p.y = p.y < -0.5f ? 4.5f : p.y - (i < 8 ? 0.06f : 0.03f);
      ft.setPosition(p);
    }
    engine.step();
  }
};

void BM_PlayfieldStep(benchmark::State& state) {
  Playfield field;
  auto& world = field.engine.service<vel::PhysicsWorld>();
  for (int i = 0; i < 200; ++i) field.frame();  // settle into play
  world.setProfiling(true);
  for (auto _ : state) field.frame();
  const vel::PhysicsProfile& p = world.profile();
  const double n = static_cast<double>(p.steps);
  const double physics = (p.sync + p.solver + p.writeBack + p.triggers + p.delivery) / n * 1e6;
  state.counters["physics_us"] = physics;
  state.counters["solver_us"] = p.solver / n * 1e6;
  state.counters["triggers_us"] = p.triggers / n * 1e6;
  state.counters["sync_us"] = p.sync / n * 1e6;
  state.counters["writeback_us"] = p.writeBack / n * 1e6;
  state.counters["delivery_us"] = p.delivery / n * 1e6;
  state.counters["triggers_per_solver"] = p.triggers / p.solver;
  int contacts = 0;
  for (auto* b : field.balls) contacts += b->contacts;
  state.counters["ball_reports"] = contacts;
}
BENCHMARK(BM_PlayfieldStep)->Unit(benchmark::kMicrosecond);

}  // namespace
