// The laser's frame: the beam entering 60 ordinary bricks at once, each paid by the drop
// rule with its burst and, half the time, its coin effect, against the recording stand-in
// of the battle controller. The same frame without the beam (the 60 bricks standing) is
// taken in turn with it: "laser_frame_us" and "plain_frame_us" are the two frames and
// "laser_per_plain" their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animator.h"
#include "playfield/ability_laser.h"
#include "playfield/battle_content.h"
#include "playfield/brick_script.h"
#include "playfield/content_builders.h"
#include "playfield/content_paths.h"
#include "playfield/damage_sprite.h"
#include "tests/playfield/fake_battle_link.h"

namespace {

constexpr int kBricks = 60;

struct LaserField {
  vel::Engine engine;
  vel::Scene& scene = engine.scene();
  FakeBattleLink* battle = nullptr;
  playfield::AbilityLaser* laser = nullptr;

  LaserField() {
    playfield::battleContent();
    vel::Scene::Batch batch(scene);
    battle = &scene.createObject("GameManager").addComponent<FakeBattleLink>();
    battle->state.gameEnable = true;
    battle->state.gameLevel = 1;
    battle->state.ability1 = battle->state.ability2 = battle->state.ability3 = "laser";
    scene.createObject("DamageSprite").addComponent<DamageSprite>();
    auto& paddle = scene.createObject("paddle");
    paddle.transform().setPosition({0, -3.6f, 0});
    auto& anchor = scene.createObject("laserPos");
    anchor.addComponent<vel::RigidBody>().setType(vel::BodyType::Kinematic);
    laser = &anchor.addComponent<playfield::AbilityLaser>();
    laser->laserPos = &anchor;
    laser->paddle = &paddle;
    laser->animatorLaser = &scene.createObject("animatorLaser", &anchor).addComponent<vel::Animator>();
    playfield::buildLaserBeams(*laser, anchor, {{{{0, 3.95f}, {0.3f, 7.9f}}, {{0, 3.95f}, {0.6f, 7.9f}},
                                                 {{0, 3.95f}, {0.9f, 7.9f}}}});
  }

  // 60 bricks in two columns of 30 under the strongest beam.
  void fill() {
    vel::Scene::Batch batch(scene);
    playfield::BrickRecord r;
    r.brickID = "stone";
    r.hitsToBreak = 5;
    r.points = 2;
    r.kit = playfield::battleContent().brickKits.front();
    for (int i = 0; i < kBricks; ++i) {
      auto& o = scene.createObject("stone");
      o.transform().setPosition({i % 2 == 0 ? -0.2f : 0.2f, -2.5f + 0.22f * static_cast<float>(i / 2), 0});
      playfield::Builders::brick(o, r);
    }
  }
  // Removes what is left and lets the effects run out.
  void clear() {
    for (vel::GameObject* o : scene.findGameObjectsWithTag("brick")) scene.destroy(*o);
    engine.run(200);
    battle->calls.clear();
  }
};

double timed(vel::Engine& engine, playfield::AbilityLaser* fire) {
  const auto start = std::chrono::steady_clock::now();
  if (fire) fire->fireLaser();
  engine.step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_LaserFrameThrough60Bricks(benchmark::State& state) {
  LaserField f;
  f.engine.step();
  double lasers = 0, plains = 0;
  for (auto _ : state) {
    f.fill();
    f.engine.step();
    plains += timed(f.engine, nullptr);
    const double laser = timed(f.engine, f.laser);
    state.SetIterationTime(laser);
    lasers += laser;
    if (f.scene.countWithTag("brick") != 0) state.SkipWithError("the beam left bricks standing");
    f.clear();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["laser_frame_us"] = lasers / n * 1e6;
  state.counters["plain_frame_us"] = plains / n * 1e6;
  state.counters["laser_per_plain"] = lasers / plains;
}
BENCHMARK(BM_LaserFrameThrough60Bricks)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
