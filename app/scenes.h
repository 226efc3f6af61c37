#pragma once
#include "engine/core/engine.h"

namespace app {

// Registers the builder of every scene of the game.
void registerGameScenes(vel::Engine& engine);
// The scene the game opens on.
const char* defaultScene(const vel::Engine& engine);

}  // namespace app
