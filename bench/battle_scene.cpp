// The battle scene's costs: loading and starting "BattleScene" on a world stage (the
// build, wake-up, start-up and first frame, paid again at every retry and next stage),
// and one level change (the old layout out, the next built and counted, the frame that
// tears the old one down). "two_steps_us" is two frames of the started battle with
// nothing changing, for comparison.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "battle/battle_scene.h"
#include "battle/game_manager.h"
#include "data/pref_keys.h"
#include "data/save_files.h"
#include "engine/base/files.h"
#include "engine/base/prefs.h"
#include "engine/core/engine.h"
#include "playfield/battle_content.h"
#include "services/service_objects.h"

namespace {

// A data directory of this run's own with a finished first run and a world stage chosen.
class BattleData {
 public:
  BattleData() : dir_(std::filesystem::temp_directory_path() / ("vel_bench_battle_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    vel::setDataDir(dir_);
    vel::prefs().close();
    SaveSystem::LoadPlayer();
    setPrefInt(PrefKey::tutorialSeq, 5);
    setPrefText(PrefKey::selLocation, "desert");
    setPrefInt(PrefKey::selStage, 14);
    playfield::battleContent();  // read once per run, at the first battle
  }
  ~BattleData() {
    vel::prefs().close();
    std::filesystem::remove_all(dir_);
  }

 private:
  std::filesystem::path dir_;
};

void registerBattle(vel::Engine& engine) {
  engine.registerScene(
      std::string(BattleScene::kName),
      [](vel::Scene& s) {
        placePersistentServices(s);
        BattleScene::build(s);
      },
      BattleScene::manifest());
}

double twoStepsMicros(vel::Engine& engine) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 200; ++i) engine.step();
  return 2 * std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / 200;
}

void BM_LoadAndStartWorldBattle(benchmark::State& state) {
  BattleData data;
  vel::Engine engine;
  registerBattle(engine);
  for (auto _ : state) {
    engine.loadSceneNow(BattleScene::kName);
    engine.step();
  }
  state.counters["objects"] = static_cast<double>(engine.scene().objectCount());
  state.counters["two_steps_us"] = twoStepsMicros(engine);
}
BENCHMARK(BM_LoadAndStartWorldBattle)->Unit(benchmark::kMillisecond);

void BM_LevelChange(benchmark::State& state) {
  BattleData data;
  vel::Engine engine;
  registerBattle(engine);
  engine.loadSceneNow(BattleScene::kName);
  engine.step();
  GameManager& gm = *engine.scene().findObjectOfType<GameManager>();
  gm.gameLevel = 2;
  for (auto _ : state) {
    gm.currentLevelIndex = 0;  // level 2 of the stage again and again
    gm.GenerateLevelNew();
    engine.step();
  }
  state.counters["bricks"] = gm.numberOfBricks;
  state.counters["two_steps_us"] = twoStepsMicros(engine);
}
BENCHMARK(BM_LevelChange)->Unit(benchmark::kMicrosecond);

}  // namespace
