#pragma once
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "title/cover_scene.h"

namespace app {

// The title scene, which the game opens on.
inline constexpr std::string_view kTitleScene = kCoverScene;

// Registers the builder of every scene of the game.
void registerGameScenes(vel::Engine& engine);
// The names of the scenes registerGameScenes registers, in the order registered.
std::vector<std::string_view> sceneNames();
// The scene the game opens on: the title scene (the placeholder in a table without it).
std::string_view defaultScene();

}  // namespace app
