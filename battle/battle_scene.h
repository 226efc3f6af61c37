#pragma once
// The battle scene "BattleScene", built in code: the camera and canvas every scene has,
// the battle controller, the level engine with the terrain, the playfield's frame and
// actors, every panel and popup of the battle with its labels, the tracks and the
// effect sources. The builder binds the controller's references directly; the manifest
// lists every name the battle's code looks up, checked when the scene loads.
//
//   engine.registerScene(std::string(BattleScene::kName), BattleScene::build, BattleScene::manifest());
#include <string_view>

#include "data/scene_names.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manifest.h"

namespace BattleScene {

inline constexpr std::string_view kName = SceneNames::kBattle;

// Builds the scene (without the services kept across scene loads, which the game's
// scene table places first).
void build(vel::Scene& scene);
// The names, tags and template paths the battle looks up.
vel::SceneManifest manifest();

}  // namespace BattleScene
