#pragma once
// The world-map scene "WorldScene": TouchControllerMenuStage with its companions
// TouchControllerMenuStageSelect and EngineStage, and every object, sound, sprite and
// popup template behind their fields, by the fields' names. The game's scene table
// (app/scenes.cpp) places the objects every scene has (camera, canvas, sprite source,
// the persistent services) and then this. Under the canvas, from the bottom up:
//
//   scrollView (tag "scrollView", with posContent: the seven bands with their stage
//   buttons newStage1_<g> and star images starNewStage1_<g>, the decorations tagged
//   "eventObject" and "eventShadow", the flags and cloudCover; and coorFlag, fixed in
//   the viewport), the menu header, sectionTitleLocation, sectionStarReward,
//   buttonSetting, the navigation bar, the six dungeon and four event buttons (hidden),
//   popupTutorial, popupNewsButton and popupRate (hidden), gameLoadingWindow (the
//   curtain).
#include <string_view>

#include "data/scene_names.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manifest.h"

inline constexpr std::string_view kWorldScene = SceneNames::kWorld;

// Builds the map under the canvas of the common scene objects.
void buildWorldScene(vel::Scene& scene, vel::GameObject& canvas);

// The names the map's code looks up, checked when the scene loads.
vel::SceneManifest worldSceneManifest();

// Registers the templates of every popup field of the map at its path (popup_slot.h).
void registerWorldMapTemplates();
