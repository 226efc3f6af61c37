// The main ball's two brick hits in a playfield of 100 bricks: a hit the brick survives
// (its hit burst and animation, damage number and sound) and a hit that destroys an
// ordinary brick (the drop rule with its burst, coin effect and level-clear request),
// against the recording stand-in of the battle controller. The third is one physics step
// of the same playfield (the ball flying among the bricks), to compare the hits with.
// Neither hit reads or writes a file: the skills come from the battle's snapshot, the
// preferences from memory.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "playfield/ball_script.h"
#include "playfield/battle_content.h"
#include "playfield/brick_script.h"
#include "playfield/content_builders.h"
#include "playfield/content_paths.h"
#include "playfield/damage_sprite.h"
#include "tests/playfield/fake_battle_link.h"

namespace {

constexpr int kBricks = 100;

struct Playfield {
  vel::Engine engine;
  vel::Scene& scene = engine.scene();
  FakeBattleLink* battle = nullptr;
  playfield::BallScript* ball = nullptr;
  std::vector<playfield::BrickScript*> bricks;

  Playfield() {
    playfield::battleContent();
    vel::Scene::Batch batch(scene);
    battle = &scene.createObject("GameManager").addComponent<FakeBattleLink>();
    battle->state.gameEnable = true;
    battle->state.damage = 3;
    battle->state.spd = 20;
    battle->state.gameLevel = 1;
    auto& numbers = scene.createObject("DamageSprite").addComponent<DamageSprite>();
    for (int32_t n = 1; n <= BattleSpritePaths::kDamageNumberCount; ++n)
      numbers.hitSpriteDamage[static_cast<std::size_t>(n - 1)] = vel::sprites().find(BattleSpritePaths::damageNumber(n));
    auto& rest = scene.createObject("ballRest");
    rest.transform().setPosition({0, -3.36f, 0});
    auto& ballObject = scene.createObject("ball");
    ballObject.setTag("ball");
    auto& body = ballObject.addComponent<vel::RigidBody>();
    body.setGravityScale(0);
    body.setBullet(true);
    auto& circle = ballObject.addComponent<vel::CircleCollider>();
    circle.setRadius(0.12f);
    circle.setBounciness(1);
    circle.setFriction(0);
    ball = &ballObject.addComponent<playfield::BallScript>();
    ball->paddle = &rest;
    namespace Paths = playfield::ContentPaths;
    ball->explosion = vel::findTemplate(Paths::kBrickExplosion);
    ball->dropLife = vel::findTemplate(Paths::kDropLife);
    ball->dropCoin = vel::findTemplate(Paths::kCoinEffect);
    ball->dropItem = vel::findTemplate(Paths::kChestDisplay);
    for (const char* wall : {"wallMainLeft", "wallMainRight", "wallMainUpper"}) {
      auto& o = scene.createObject(wall);
      o.setTag(wall);
      auto& c = o.addComponent<vel::BoxCollider>();
      c.setBounciness(1);
      c.setFriction(0);
      if (o.name() == "wallMainUpper") {
        o.transform().setPosition({0, 4.3f, 0});
        c.setSize({5.4f, 0.2f});
      } else {
        o.transform().setPosition({o.name() == "wallMainLeft" ? -2.6f : 2.6f, 0, 0});
        c.setSize({0.2f, 9.6f});
      }
    }
  }

  // 100 bricks in a grid of 10 x 10 above the paddle zone.
  void fill(int32_t hits) {
    vel::Scene::Batch batch(scene);
    bricks.clear();
    playfield::BrickRecord r;
    r.brickID = "stone";
    r.hitsToBreak = hits;
    r.points = 2;
    r.kit = playfield::battleContent().brickKits.front();
    for (int i = 0; i < kBricks; ++i) {
      auto& o = scene.createObject("stone");
      o.transform().setPosition({-2.25f + 0.5f * static_cast<float>(i % 10), 4 - 0.3f * static_cast<float>(i / 10), 0});
      playfield::Builders::brick(o, r);
      bricks.push_back(o.getComponent<playfield::BrickScript>());
    }
  }
  void hit(playfield::BrickScript& brick) {
    vel::Collision contact;
    contact.gameObject = &brick.gameObject();
    ball->onCollisionEnter(contact);
  }
  // Lets the effects of the hits so far run out.
  void settle() {
    engine.run(60);
    battle->calls.clear();
  }
};

void BM_SurvivingBrickHit(benchmark::State& state) {
  Playfield p;
  p.fill(1 << 30);
  p.engine.step();
  int n = 0;
  for (auto _ : state) {
    p.hit(*p.bricks[static_cast<std::size_t>(n % kBricks)]);
    if (++n % 256 == 0) {
      state.PauseTiming();
      p.settle();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_SurvivingBrickHit)->Unit(benchmark::kMicrosecond);

void BM_DestroyedOrdinaryBrick(benchmark::State& state) {
  Playfield p;
  p.fill(1);
  p.engine.step();
  std::size_t next = 0;
  for (auto _ : state) {
    if (next == p.bricks.size()) {
      state.PauseTiming();
      p.settle();
      p.fill(1);
      p.engine.step();
      next = 0;
      state.ResumeTiming();
    }
    p.hit(*p.bricks[next++]);
  }
}
BENCHMARK(BM_DestroyedOrdinaryBrick)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepOfThePlayfield(benchmark::State& state) {
  Playfield p;
  p.fill(1 << 30);
  p.ball->inPlay = true;
  p.ball->speed = 100;
  p.ball->transform().setPosition({0.1f, -2, 0});
  p.ball->rb->setVelocity({2, 6.7f});
  p.engine.step();
  auto& world = p.engine.service<vel::PhysicsWorld>();
  for (auto _ : state) world.step(0.02f);
}
BENCHMARK(BM_PhysicsStepOfThePlayfield)->Unit(benchmark::kMicrosecond);

}  // namespace
