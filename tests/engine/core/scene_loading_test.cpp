// Navigation to a scene that may not be in the game yet.
#include "engine/core/scene_loading.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/core/engine.h"

namespace {

// Asks for one scene that is not registered and one that is, and compares what happens to the
// current scene. The refusal returns false, logs a single warning and leaves the scene's objects
// alone. The accepted request returns true but only queues the load, so the builder's counter
// stays at 0 until the next step.
TEST(SceneLoading, LoadsARegisteredSceneAtTheFrameEndAndWarnsAndStaysForAMissingOne) {
  vel::Engine engine;
  int shopLoads = 0;
  engine.registerScene("Map", [](vel::Scene& s) { s.createObject("map"); });
  engine.registerScene("Shop", [&shopLoads](vel::Scene&) { ++shopLoads; });
  engine.loadSceneNow("Map");

  vel::LogCapture log;
  EXPECT_FALSE(vel::loadSceneIfRegistered(engine, "Quests"));
  engine.step();
  EXPECT_EQ(engine.scene().name(), "Map");
  EXPECT_NE(engine.scene().find("map"), nullptr) << "nothing of the scene was touched";
  EXPECT_EQ(log.count("scene \"Quests\" is not in the game yet; staying on \"Map\""), 1);

  EXPECT_TRUE(vel::loadSceneIfRegistered(engine, "Shop"));
  EXPECT_EQ(shopLoads, 0) << "at the end of the frame, as any load";
  engine.step();
  EXPECT_EQ(shopLoads, 1);
  EXPECT_EQ(engine.scene().name(), "Shop");
}

}  // namespace
