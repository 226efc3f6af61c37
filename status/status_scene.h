#pragma once
// The status scene "StatusScene": EngineStatus and TouchControllerMenuStatus, and every
// object, text, sound, sprite and popup behind their fields, by the fields' names. The
// game's scene table (app/scenes.cpp) places the objects every scene has (camera,
// canvas, sprite source, the persistent services) and then this. Under the canvas,
// from the bottom up:
//
//   the summary (the hero with the set's body, ball and shield; level, experience and
//   the totals; Build with the stat-point marker; the four equipment slots), the
//   inventory grid, the navigation bar, the menu header; then the popups: the item
//   panel, the enhancement popup, the soul choice and the two confirmations, the build
//   popup, the reset popup, the skill and reset success popups, the armour-set popup;
//   the tutorial dialog and its three pointers.
//
// Popups are shown and hidden by scale, each over a full-screen backdrop that takes the
// taps (the enhancement popup's covers the summary and its equipment slots only, so
// the inventory stays open to taps). The four sounds are top-level objects.
#include <string_view>

#include "data/scene_names.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manifest.h"

inline constexpr std::string_view kStatusScene = SceneNames::kStatus;

// Builds the screen under the canvas of the common scene objects.
void buildStatusScene(vel::Scene& scene, vel::GameObject& canvas);

// The names the screen's code looks up, checked when the scene loads.
vel::SceneManifest statusSceneManifest();
