#pragma once
// The shop scene "ShopScene": TouchControllerMenuShop, EngineShop, ChestFreeDraw and
// EngineShopInfo with every object, text, animator and sound behind their fields, by
// the fields' names. The game's scene table (app/scenes.cpp) places the objects every
// scene has (camera, canvas, sprite source, the persistent services) and then this.
//
// In the world, in front of the main camera: shopBackdrop, the picture behind the
// interface, which carries the CameraScript that the debug shake moves (interface
// elements do not follow their transform's position). Under the canvas, from the
// bottom up: the scrolled list (posContent: the gold and gem chests with their price,
// timer and video icon, the ticket line, the drop-list button and the six trades),
// the menu header, the navigation bar, the go-to-status hint, then the popups, each on
// a shade that takes every tap: insufficient, trade confirmation, chest, drop list and
// the four set lists (5, 7, 7 and 7 panels); last the tutorial dialog on its cover.
// The draw hint sits on the gem chest and takes no taps.
#include <string_view>

#include "data/scene_names.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manifest.h"

inline constexpr std::string_view kShopScene = SceneNames::kShop;

// Builds the shop under the canvas of the common scene objects.
void buildShopScene(vel::Scene& scene, vel::GameObject& canvas);

// The names the shop's code looks up, checked when the scene loads.
vel::SceneManifest shopSceneManifest();
