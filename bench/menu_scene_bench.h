#pragma once
// What the menu screens' benchmarks share: a returning player's data directory, and the
// two costs of a menu scene: loading it with its first frame, and one idle frame once it
// has settled. A first visit, outside the measure, writes the default saves and runs the
// day's resets; `prepare` then seeds what the measured visits show.
//
//   void BM_Load(benchmark::State& s) { menubench::loadAndFirstFrame(s, "QuestScene"); }
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

#include "app/scenes.h"
#include "data/pref_keys.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/prefs.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_registry.h"

namespace menubench {

// A returning player past the tutorial, arriving from the map, in a data directory of
// its own.
struct Player {
  std::filesystem::path dir;
  explicit Player(std::string_view name)
      : dir(std::filesystem::temp_directory_path() /
            ("vel_bench_" + std::string(name) + "_" + std::to_string(::getpid()))) {
    vel::setLogLevel(vel::LogLevel::Error);
    std::filesystem::create_directories(dir);
    vel::setDataDir(dir);
    vel::prefs().deleteAll();
    setPrefInt(PrefKey::tutorialSeq, 5);
    setPrefText(PrefKey::previousScreen, "stage");
    vel::sprites();  // read once by the game anyway
  }
  ~Player() { std::filesystem::remove_all(dir); }
};

inline void firstVisit(vel::Engine& engine, std::string_view scene, void (*prepare)()) {
  app::registerGameScenes(engine);
  engine.loadSceneNow(scene);
  engine.step();
  if (prepare) prepare();
}

// Loading the scene and running its first frame; the counter "objects" is its size.
inline void loadAndFirstFrame(benchmark::State& state, std::string_view scene, void (*prepare)() = nullptr) {
  Player player(scene);
  vel::Engine engine;
  firstVisit(engine, scene, prepare);
  for (auto _ : state) {
    engine.loadSceneNow(scene);
    engine.step();
  }
  state.counters["objects"] = static_cast<double>(engine.scene().objectCount());
}

// One frame of the scene a second after it loaded (past its delayed start-up calls).
inline void idleFrame(benchmark::State& state, std::string_view scene, void (*prepare)() = nullptr) {
  Player player(scene);
  vel::Engine engine;
  firstVisit(engine, scene, prepare);
  engine.loadSceneNow(scene);
  engine.run(50);
  for (auto _ : state) engine.step();
}

}  // namespace menubench
