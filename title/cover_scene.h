#pragma once
// The title scene "CoverScene": EngineCover and every object behind its fields, by
// the fields' names. The game's scene table (app/scenes.cpp) places the objects every
// scene has (camera, canvas, sprite source, the persistent services) and then this.
//
//   Background, popupFirstStory (textFirstStory), tutorialStoryScene,
//   popupTutorial (the figures, the dialogue box, the full-panel tap ButtonDialog),
//   charView (hidden), buttonStart, buttonReward, buttonExit, popupRewardCode,
//   popupGetReward, loadingWindowAnimator (the curtain, on top of everything)
//
// START, REWARD and Exit lie below the story and dialogue panels, so those never
// cover them; the code popups cover the whole screen while open.
#include <string_view>

#include "data/scene_names.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manifest.h"

inline constexpr std::string_view kCoverScene = SceneNames::kCover;

// Builds the title under the canvas of the common scene objects.
void buildCoverScene(vel::Scene& scene, vel::GameObject& canvas);

// The names the title's code looks up, checked when the scene loads.
vel::SceneManifest coverSceneManifest();
