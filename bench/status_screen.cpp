// The status screen's costs with 100 owned items, four of them worn (the slime set):
// loading "StatusScene" and running its first frame (the build, the manifest check, the
// header's start-up and the screen's: the owned list put in inventory order and saved,
// the summary, the "status" event); that start-up's sort-and-save alone, whose atomic
// write depends on the disk; and one summary refresh, which follows every change.
//
// With 100 and 300 owned items: one equip from the tap to the redrawn screen (the
// list saved, the grid rebuilt with its sort-and-save, the summary, the set check, and
// the frame that tears the old cells down), the two atomic writes of the owned list it
// makes, alone; and one fill of the item panel for a soul with both soul slots full.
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
#include "status/item_grid.h"
#include "status/populate_grid_item.h"
#include "status/status_scene.h"
#include "status/touch_controller_menu_status.h"

namespace {

constexpr int kOwned = 100;

// A returning player's data directory with 100 owned items: the slime set worn, then
// 96 unworn items across the catalogue.
struct Player {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vel_bench_status_" + std::to_string(::getpid()));
  explicit Player(std::size_t count = kOwned) {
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
    for (int32_t i = 0; owned.size() < count; ++i)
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

// The status screen loaded and started for a player of `count` items.
struct OpenScreen {
  Player player;
  vel::Engine engine;
  EngineStatus* status = nullptr;
  TouchControllerMenuStatus* controller = nullptr;
  explicit OpenScreen(std::size_t count) : player(count) {
    app::registerGameScenes(engine);
    engine.loadSceneNow(kStatusScene);
    engine.step();
    status = engine.scene().findObjectOfType<EngineStatus>();
    controller = engine.scene().findObjectOfType<TouchControllerMenuStatus>();
  }
  // The grid position of the first cell of a type other than the excluded catalogue id.
  int32_t cellOfType(std::string_view type, int32_t notItem = -1) {
    for (ItemGrid* cell : engine.scene().findObjectsOfType<ItemGrid>()) {
      const Item* item = ItemCatalog::find(cell->itemId);
      if (item && item->type == type && cell->itemId != notItem) return cell->id;
    }
    return -1;
  }
};

void BM_EquipFromTapToRedraw(benchmark::State& state) {
  OpenScreen screen(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    // Another shield each time: the one worn before goes back into the grid.
    screen.status->selectedIndex = screen.cellOfType("shield");
    screen.controller->equipItem();
    screen.engine.step();
  }
}
BENCHMARK(BM_EquipFromTapToRedraw)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_EquipsTwoListWrites(benchmark::State& state) {
  Player player(static_cast<std::size_t>(state.range(0)));
  const std::vector<ItemOwn> owned = SaveSystem::LoadItemOwn().itemOwn;
  for (auto _ : state) {
    SaveSystem::SaveItem(owned);
    SaveSystem::SaveItem(owned);
  }
}
BENCHMARK(BM_EquipsTwoListWrites)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

// The parts of an equip: one load of the owned list, and the grid's rebuild (its
// sort-and-save, the cells made, and the frame that tears the old ones down).
void BM_OwnedListLoad(benchmark::State& state) {
  Player player(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(SaveSystem::LoadItemOwn());
}
BENCHMARK(BM_OwnedListLoad)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_GridRebuild(benchmark::State& state) {
  OpenScreen screen(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    screen.status->populateGridItem->Populate();
    screen.engine.step();
  }
}
BENCHMARK(BM_GridRebuild)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_PanelFillWithBothSoulSlotsFull(benchmark::State& state) {
  OpenScreen screen(static_cast<std::size_t>(state.range(0)));
  const int32_t soul = screen.cellOfType("soul");
  for (auto _ : state) screen.status->newSetItemInfo(soul, false);
  state.counters["soulSlots"] = screen.status->idEquipSoul2 >= 0 ? 2 : 1;
}
BENCHMARK(BM_PanelFillWithBothSoulSlotsFull)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
