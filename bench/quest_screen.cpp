// The quest screen's costs: loading "QuestScene" and running its first frame (the build
// with its 84 achievement texts, the manifest check, the header's and the controller's
// start-ups with the quest keys and the loads of "/quest.wps" and "/stage.wps"), and one
// idle frame with both countdowns redrawn (it reads no save file). The counter
// "objects" is the scene's size.
#include "bench/menu_scene_bench.h"
#include "title/quest_scene.h"

namespace {

// Quests under way, seeded after the first visit whose resets clear the counters.
void questsUnderWay() {
  setPrefInt(PrefKey::dailyTotalWin, 3);
  setPrefInt(PrefKey::weeklyTotalWin, 12);
  setPrefInt(PrefKey::weeklyTotalRare, 4);
}

void BM_LoadQuestSceneAndFirstFrame(benchmark::State& state) {
  menubench::loadAndFirstFrame(state, kQuestScene, questsUnderWay);
}
BENCHMARK(BM_LoadQuestSceneAndFirstFrame)->Unit(benchmark::kMillisecond);

void BM_QuestScreenIdleFrame(benchmark::State& state) { menubench::idleFrame(state, kQuestScene, questsUnderWay); }
BENCHMARK(BM_QuestScreenIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
