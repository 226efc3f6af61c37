// The shop's costs: loading "ShopScene" and running its first frame (the build with the
// 260 drop-list texts, the manifest check, the header's, the controller's, the chests'
// and the timers' start-ups with their save loads, the panels filled), and one idle
// frame with both free-draw timers counting down (it reads no save file). The counter
// "objects" is the scene's size.
#include "bench/menu_scene_bench.h"
#include "engine/base/clock.h"
#include "shop/shop_scene.h"

namespace {

// Both free draws waiting, so both timers are redrawn every frame.
void drawsWaiting() {
  const vel::DateTime now = vel::localNow();
  setPrefText(PrefKey::nextN, vel::formatDateText(now.addSeconds(5 * 3600)));
  setPrefText(PrefKey::nextR, vel::formatDateText(now.addDays(3)));
}

void BM_LoadShopSceneAndFirstFrame(benchmark::State& state) {
  menubench::loadAndFirstFrame(state, kShopScene, drawsWaiting);
}
BENCHMARK(BM_LoadShopSceneAndFirstFrame)->Unit(benchmark::kMillisecond);

void BM_ShopScreenIdleFrame(benchmark::State& state) { menubench::idleFrame(state, kShopScene, drawsWaiting); }
BENCHMARK(BM_ShopScreenIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
