/*
 * Checks the scene table before asking for a load, so an unknown name ends in a warning and false,
 * never in loadScene.
 */
#include "engine/core/scene_loading.h"

#include <string>

#include "engine/base/log.h"
#include "engine/core/engine.h"

namespace vel {

bool loadSceneIfRegistered(Engine& engine, std::string_view name) {
  if (!engine.hasScene(name)) {
    logWarn("scene \"" + std::string(name) + "\" is not in the game yet; staying on \"" + engine.scene().name() +
            "\"");
    return false;
  }
  engine.loadScene(name);
  return true;
}

}  // namespace vel
