#pragma once
#include <string_view>
#include <vector>

#include "engine/core/engine.h"

namespace app {

// The title scene, which the game opens on once it is built.
inline constexpr std::string_view kTitleScene = "CoverScene";

// Registers the builder of every scene of the game.
void registerGameScenes(vel::Engine& engine);
// The names of the scenes registerGameScenes registers, in the order registered.
std::vector<std::string_view> sceneNames();
// The scene the game opens on: the title scene, or the placeholder until the title exists.
std::string_view defaultScene();

}  // namespace app
