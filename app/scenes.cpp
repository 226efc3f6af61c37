#include "app/scenes.h"

namespace app {

void registerGameScenes(vel::Engine& engine) {
  // Shown until the title scene exists: an empty scene the loop can run.
  engine.registerScene("Placeholder", [](vel::Scene&) {});
}

const char* defaultScene(const vel::Engine& engine) {
  return engine.hasScene("CoverScene") ? "CoverScene" : "Placeholder";
}

}  // namespace app
