// The world map's costs: loading "WorldScene" and running its first frame (the build of
// about a thousand objects, the manifest check, the header's and the controller's
// start-ups with their save loads, the painter and the dressing), and one idle frame of
// the map once it has settled. The counter "objects" is the scene's size.
#include "bench/menu_scene_bench.h"
#include "worldmap/world_scene.h"

namespace {

void BM_LoadWorldSceneAndFirstFrame(benchmark::State& state) { menubench::loadAndFirstFrame(state, kWorldScene); }
BENCHMARK(BM_LoadWorldSceneAndFirstFrame)->Unit(benchmark::kMillisecond);

void BM_WorldMapIdleFrame(benchmark::State& state) { menubench::idleFrame(state, kWorldScene); }
BENCHMARK(BM_WorldMapIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
