#pragma once
// The quest scene "QuestScene": TouchControllerTask and every object, text, sprite and
// sound behind its fields, by the fields' names. The game's scene table
// (app/scenes.cpp) places the objects every scene has (camera, canvas, sprite source,
// the persistent services) and then this. Under the canvas, from the bottom up:
//
//   Background, scrollView (tag "scrollView") with its content: the daily section
//   (textTitleDaily, two quest lines), the weekly section (textTitleWeekly, three quest
//   lines, the third with weeklyItem and weeklyItemType) and the 42 achievement rows
//   (a title, a progress text, a claim button buttonGetAchieve<k><Loc> tagged
//   "buttonGet" with a "Get" label tagged "textGet", a checkmark checklistAchieve<k><Loc>
//   tagged "questChecklist"); the menu header; the countdown bar (textRemainingDaily,
//   textRemainingWeekly); the navigation bar; popUpGetReward (a backdrop that takes
//   every tap, its four lines and OK), hidden by scale 0.
#include <string_view>

#include "data/scene_names.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manifest.h"

inline constexpr std::string_view kQuestScene = SceneNames::kQuest;

// Builds the quest screen under the canvas of the common scene objects.
void buildQuestScene(vel::Scene& scene, vel::GameObject& canvas);

// The names the screen's code looks up, checked when the scene loads.
vel::SceneManifest questSceneManifest();
