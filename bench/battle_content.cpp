// The battle content's costs: reading and registering all of it (once per run, at the
// first battle), and building the largest layout with its colliders and tearing it down
// again (at every level change). The layout counter "objects" is the size of the tree;
// "two_steps_us" is two empty frames of the same engine, for comparison.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/engine.h"
#include "engine/core/templates.h"
#include "engine/physics/physics_world.h"
#include "engine/render/sprite_registry.h"
#include "playfield/battle_content.h"

namespace {

void BM_LoadAndRegisterContent(benchmark::State& state) {
  vel::sprites();  // the sprite manifest is read once by the game anyway
  for (auto _ : state) {
    vel::clearTemplates();
    auto loaded = playfield::loadContent(vel::assetDir() / "battle");
    if (!loaded) {
      state.SkipWithError(loaded.error().message.c_str());
      return;
    }
    playfield::registerContent(std::make_shared<const playfield::BattleContent>(std::move(loaded).value()));
  }
  state.counters["templates"] = static_cast<double>(vel::templatePaths().size());
}
BENCHMARK(BM_LoadAndRegisterContent)->Unit(benchmark::kMillisecond);

std::size_t objectsIn(const playfield::LayoutRecord& l) {
  std::size_t n = 1 + l.markers.size() + l.dashPads.size() + 2 * (l.bricks.size() + l.monsters.size());
  for (const auto& b : l.bosses) n += 1 + 2 * b.parts.size();
  return n;
}

void BM_BuildAndTearDownLargestLayout(benchmark::State& state) {
  const playfield::BattleContent& content = playfield::battleContent();
  const playfield::LayoutRecord* largest = &content.layouts.front();
  for (const auto& l : content.layouts)
    if (objectsIn(l) > objectsIn(*largest)) largest = &l;
  auto layout = vel::findTemplate(largest->path);
  vel::Engine engine;
  engine.service<vel::PhysicsWorld>();
  engine.step();
  std::size_t objects = 0;
  for (auto _ : state) {
    vel::GameObject& root = engine.scene().instantiate(layout, content.geometry.layoutOrigin);
    engine.step();  // the colliders join the physics world
    objects = engine.scene().objectCount();
    engine.scene().destroy(root);
    engine.step();  // and leave it
  }
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 1000; ++i) engine.step();
  state.counters["two_steps_us"] =
      2 * std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / 1000;
  state.counters["objects"] = static_cast<double>(objects);
  state.SetLabel(largest->path);
}
BENCHMARK(BM_BuildAndTearDownLargestLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
