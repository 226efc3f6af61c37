// The world map's costs: loading "WorldScene" and running its first frame (the build of
// about a thousand objects, the manifest check, the header's and the controller's
// start-ups with their save loads, the painter and the dressing), and one idle frame of
// the map once it has settled. The counter "objects" is the scene's size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/scenes.h"
#include "data/pref_keys.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/prefs.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_registry.h"
#include "worldmap/world_scene.h"

namespace {

// A returning player's data directory (the first load writes the default saves).
struct Player {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vel_bench_map_" + std::to_string(::getpid()));
  Player() {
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

void BM_LoadWorldSceneAndFirstFrame(benchmark::State& state) {
  Player player;
  vel::Engine engine;
  app::registerGameScenes(engine);
  engine.loadSceneNow(kWorldScene);  // the first run's saves, outside the measure
  engine.step();
  for (auto _ : state) {
    engine.loadSceneNow(kWorldScene);
    engine.step();
  }
  state.counters["objects"] = static_cast<double>(engine.scene().objectCount());
}
BENCHMARK(BM_LoadWorldSceneAndFirstFrame)->Unit(benchmark::kMillisecond);

void BM_WorldMapIdleFrame(benchmark::State& state) {
  Player player;
  vel::Engine engine;
  app::registerGameScenes(engine);
  engine.loadSceneNow(kWorldScene);
  engine.run(50);  // past the delayed start-up call
  for (auto _ : state) engine.step();
}
BENCHMARK(BM_WorldMapIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
