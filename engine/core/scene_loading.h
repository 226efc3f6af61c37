#pragma once
// Navigation to a scene that may not be there yet. Screens lead to one another by
// name; while a screen is still missing from the game's scene table, a tap on its
// button logs a warning naming it and the current scene stays, instead of failing.
//
//   if (!vel::loadSceneIfRegistered(engine, "ShopScene")) return;  // warned, still here
#include <string_view>

namespace vel {

class Engine;

// Asks for the scene at the end of the frame (Engine::loadScene) when it is
// registered and returns true; otherwise logs a warning naming it and returns false.
bool loadSceneIfRegistered(Engine& engine, std::string_view name);

}  // namespace vel
