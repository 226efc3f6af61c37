#pragma once
// The parts of the battle scene's builder (battle_scene.cpp builds the world,
// battle_scene_ui.cpp the canvas), each binding what it makes into the controller.
#include "battle/game_manager.h"
#include "engine/core/scene.h"
#include "playfield/content_records.h"

namespace BattleScene {

// The camera, the level engine and its terrain, the frame, the paddle, the balls and
// the decorations.
void buildWorld(vel::Scene& scene, GameManager& gm, const playfield::SceneGeometry& geometry);
// The canvas: the playfield's texts and card slots, every panel and popup with its
// labels, the loading curtain.
void buildInterface(vel::Scene& scene, GameManager& gm);

}  // namespace BattleScene
