// The status screen's costs with 100 owned items, four of them worn (the slime set):
// loading "StatusScene" and running its first frame (the build, the manifest check, the
// header's start-up and the screen's: the owned list put in inventory order and saved,
// the summary, the "status" event); that start-up's sort-and-save alone, whose atomic
// write depends on the disk; and one summary refresh, which follows every change.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "data/inventory_order.h"
#include "data/item_catalog.h"
#include "data/item_grant.h"
#include "data/pref_keys.h"
#include "data/save_files.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/prefs.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_registry.h"
#include "status/engine_status.h"
#include "status/status_scene.h"

namespace {

constexpr int kOwned = 100;

// A returning player's data directory with 100 owned items: the slime set worn, then
// 96 unworn items across the catalogue.
struct Player {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vel_bench_status_" + std::to_string(::getpid()));
  Player() {
    vel::setLogLevel(vel::LogLevel::Error);
    std::filesystem::create_directories(dir);
    vel::setDataDir(dir);
    vel::prefs().deleteAll();
    setPrefInt(PrefKey::tutorialSeq, 5);
    SaveSystem::LoadPlayer();  // the first run, outside the measure
    std::vector<ItemOwn> owned;
    for (int32_t id : {18, 20, 8, 17}) {
      owned.push_back(ownedItemFrom(*ItemCatalog::find(id), static_cast<int32_t>(owned.size())));
      owned.back().isEquip = true;
    }
    for (int32_t i = 0; owned.size() < kOwned; ++i)
      owned.push_back(ownedItemFrom(*ItemCatalog::find((i * 7) % ItemCatalog::kItemCount),
                                    static_cast<int32_t>(owned.size())));
    SaveSystem::SaveItem(owned);
    vel::sprites();  // read once by the game anyway
  }
  ~Player() { std::filesystem::remove_all(dir); }
};

void BM_LoadStatusSceneAndFirstFrame(benchmark::State& state) {
  Player player;
  vel::Engine engine;
  app::registerGameScenes(engine);
  for (auto _ : state) {
    engine.loadSceneNow(kStatusScene);
    engine.step();
  }
  state.counters["objects"] = static_cast<double>(engine.scene().objectCount());
}
BENCHMARK(BM_LoadStatusSceneAndFirstFrame)->Unit(benchmark::kMillisecond);

void BM_StatusStartupSortAndSave(benchmark::State& state) {
  Player player;
  for (auto _ : state) SaveSystem::sortItemDefault();
}
BENCHMARK(BM_StatusStartupSortAndSave)->Unit(benchmark::kMillisecond);

void BM_StatusSummaryRefresh(benchmark::State& state) {
  Player player;
  vel::Engine engine;
  app::registerGameScenes(engine);
  engine.loadSceneNow(kStatusScene);
  engine.step();
  EngineStatus& status = *engine.scene().findObjectOfType<EngineStatus>();
  for (auto _ : state) status.newSetStatusInfo();
}
BENCHMARK(BM_StatusSummaryRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
