#pragma once
// The parts of the battle scene's builder (battle_scene.cpp builds the world,
// battle_scene_ui.cpp the canvas), each binding what it makes into the controller.
#include "battle/game_manager.h"
#include <string>
#include <string_view>

#include "engine/core/scene.h"
#include "playfield/content_records.h"

namespace BattleScene {

// The camera, the level engine and its terrain, the frame, the paddle, the balls and
// the decorations.
void buildWorld(vel::Scene& scene, GameManager& gm, const playfield::SceneGeometry& geometry);
// The canvas: the playfield's texts and card slots, every panel and popup with its
// labels, the loading curtain.
void buildInterface(vel::Scene& scene, GameManager& gm);
// Inside the card popup: the five cards and the hint; the chosen-card popup's parts.
void buildCardPopups(GameManager& gm);
// The tutorial's dialogue (name, line, pictures and the tap over it) and the swipe hand.
void buildTutorial(GameManager& gm, vel::GameObject& canvas);
// The dungeon's equipment offer (the worn column, the four offered items, select, skip
// and re-roll) and the soul choice.
void buildDungeonOffer(GameManager& gm);
// Inside the results panel: the earnings, the found items' boxes, the event shards, the
// win panel (stars, next stage) and the lose panel with their buttons; in the level-up
// popup the hero's body and his levels.
void buildResults(GameManager& gm);

// Helpers of the canvas's builders. A panel's rows run down from its top.
inline constexpr float kRowHeight = 56;
inline constexpr float kLabelSize = 24;
vel::SpriteRef sprite(std::string_view path);
// A white label in row `row` of a panel, bound when it is one of wake-up's table.
vel::Text& labelRow(GameManager& gm, vel::GameObject& panel, std::string_view name, int row, float width);
// A button in row `row` with its label (bound likewise) inside, calling `onClick`; the
// Image is what the controller greys.
vel::Image& labelledButton(GameManager& gm, vel::GameObject& panel, std::string name, std::string_view labelName,
                           int row, float width, void (GameManager::*onClick)() = nullptr);

}  // namespace BattleScene
