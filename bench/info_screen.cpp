// The info screen's costs: loading "InfoScene" and running its first frame (the build
// with its 26 set pages, the manifest check, the header's start-up and the controller's:
// the first listing and the preview of pet 1), and one pet-slot tap with 500 owned items
// (the preview with the eligibility walk: three save loads). The counter "objects" is
// the scene's size.
#include <vector>

#include "bench/menu_scene_bench.h"
#include "data/item_catalog.h"
#include "data/item_grant.h"
#include "data/save_files.h"
#include "shop/info_scene.h"
#include "shop/touch_controller_menu_info.h"

namespace {

constexpr int kOwned = 500;

// 500 owned items across the catalogue, among them Slime Falcon's souls.
void manyItems() {
  std::vector<ItemOwn> owned;
  for (int32_t i = 0; owned.size() < kOwned; ++i)
    owned.push_back(ownedItemFrom(*ItemCatalog::find((i * 7) % ItemCatalog::kItemCount),
                                  static_cast<int32_t>(owned.size())));
  owned[0].isEquip = owned[1].isEquip = true;
  SaveSystem::SaveItem(owned);
}

void BM_LoadInfoSceneAndFirstFrame(benchmark::State& state) {
  menubench::loadAndFirstFrame(state, kInfoScene, manyItems);
}
BENCHMARK(BM_LoadInfoSceneAndFirstFrame)->Unit(benchmark::kMillisecond);

void BM_InfoPetSlotTap(benchmark::State& state) {
  menubench::Player player("info_tap");
  vel::Engine engine;
  menubench::firstVisit(engine, kInfoScene, manyItems);
  engine.loadSceneNow(kInfoScene);
  engine.step();
  auto& c = *engine.scene().findObjectOfType<TouchControllerMenuInfo>();
  for (auto _ : state) c.selectChoosePet1();
}
BENCHMARK(BM_InfoPetSlotTap)->Unit(benchmark::kMicrosecond);

}  // namespace
