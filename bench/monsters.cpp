// The monsters' costs, against the recording stand-in for the battle controller:
// one frame of 30 monsters running their attack timers and patrols with 90 shots in
// flight (the engine's whole frame; its counters give the physics step's share); one hit that leaves the monster
// alive (its number, HP bar and hit animation; it reads no file); and one death, whose
// cost is the quest file's load and save, against "SaveQuest" alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <string>

#include "data/save_files.h"
#include "engine/base/files.h"
#include "engine/base/prefs.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "playfield/battle_content.h"
#include "playfield/content_paths.h"
#include "playfield/monster_attack_script.h"
#include "playfield/monster_script.h"
#include "tests/playfield/fake_battle_link.h"

namespace {

namespace Paths = playfield::ContentPaths;

// An engine with the battle's stand-in and the damage numbers, in a data directory of
// this run's own.
class MonsterBench {
 public:
  MonsterBench() : dir_(std::filesystem::temp_directory_path() / ("vel_bench_monsters_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    vel::setDataDir(dir_);
    vel::prefs().close();
    playfield::battleContent();
    battle = &engine.scene().createObject("GameManager").addComponent<FakeBattleLink>();
    engine.scene().createObject("DamageSprite").addComponent<DamageSprite>();
    battle->state.gameEnable = true;
    battle->state.gameLocation = "grassland";
    battle->state.gameStage = 4;
    engine.step();
  }
  ~MonsterBench() {
    vel::prefs().close();
    std::filesystem::remove_all(dir_);
  }

  playfield::MonsterScript& monster(std::string_view id, vel::Vec3 at) {
    auto& o = engine.scene().instantiate(vel::findTemplate(Paths::monster(id)), at);
    return *o.getComponent<playfield::MonsterScript>();
  }

  vel::Engine engine;
  FakeBattleLink* battle = nullptr;

 private:
  std::filesystem::path dir_;
};

void BM_MonsterFrame(benchmark::State& state) {
  MonsterBench b;
  const char* kinds[] = {"slime", "wolf", "bat"};
  for (int i = 0; i < 30; ++i) {
    auto& m = b.monster(kinds[i % 3], {-2 + 0.4f * static_cast<float>(i % 10), 1 + 0.6f * static_cast<float>(i / 10), 0});
    m.movementType = i % 2 ? "leftright_small" : "leftright_medium";
    m.spd = 1e6f;  // timers run, volleys never come
  }
  // Spread over the field as volleys of several monsters are, below and among them.
  const char* shots[] = {"drop", "aim", "wave"};
  for (int i = 0; i < 90; ++i) {
    const vel::Vec3 at{-2.2f + 0.49f * static_cast<float>(i % 10), -3.2f + 0.75f * static_cast<float>(i / 10), 0};
    auto& o = b.engine.scene().instantiate(vel::findTemplate(Paths::shot(shots[i % 3])), at);
    o.getComponent<playfield::MonsterAttackScript>()->atkSpeed = 1e-6f;  // in flight for the whole run
  }
  b.engine.step();
  auto& world = b.engine.service<vel::PhysicsWorld>();
  world.setProfiling(true);
  for (auto _ : state) b.engine.step();
  // The physics step's share of the frame (the Box2D step, the trigger pass and the rest).
  const vel::PhysicsProfile& p = world.profile();
  const double n = static_cast<double>(p.steps);
  state.counters["physics_us"] = (p.sync + p.solver + p.writeBack + p.triggers + p.delivery) / n * 1e6;
  state.counters["solver_us"] = p.solver / n * 1e6;
  state.counters["triggers_us"] = p.triggers / n * 1e6;
  state.counters["shots"] = static_cast<double>(b.engine.scene().countWithTag("monsterAttack"));
  state.counters["monsters"] = static_cast<double>(b.engine.scene().countWithTag("monster"));
}
BENCHMARK(BM_MonsterFrame)->Unit(benchmark::kMicrosecond);

void BM_MonsterHit(benchmark::State& state) {
  MonsterBench b;
  b.battle->state.gameEnable = false;  // no volleys meanwhile
  auto& m = b.monster("wolf", {0, 1, 0});
  m.maxhp = m.hp = std::numeric_limits<int32_t>::max();
  constexpr int kHits = 25;  // a frame's worth; the frame that follows is not timed
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kHits; ++i) m.MonsterDamage(1, "ball");
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kHits);
    b.engine.step();
  }
}
// A fixed count: the untimed frames between the batches would otherwise run for minutes.
BENCHMARK(BM_MonsterHit)->UseManualTime()->Iterations(4000)->Unit(benchmark::kMicrosecond);

// A death and a "SaveQuest" alone, in turn, so both meet the same disk: the counter
// "death_per_save" is their ratio.
void BM_MonsterDeath(benchmark::State& state) {
  MonsterBench b;
  b.battle->state.gameEnable = false;
  double deaths = 0, saves = 0;
  for (auto _ : state) {
    auto& m = b.monster("slimeBig", {0, 1, 0});  // a rare kill with a quest count; no soul
    m.dropChance = 0;
    auto start = std::chrono::steady_clock::now();
    m.MonsterDamage(m.hp, "pet");
    const double death = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(death);
    deaths += death;
    const QuestData quest = SaveSystem::LoadQuest();
    start = std::chrono::steady_clock::now();
    SaveSystem::SaveQuest(quest.progress, quest.other);
    saves += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    b.engine.step();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["save_quest_us"] = saves / n * 1e6;
  state.counters["death_per_save"] = deaths / saves;
}
BENCHMARK(BM_MonsterDeath)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);

}  // namespace
