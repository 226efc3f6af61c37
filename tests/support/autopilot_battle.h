#pragma once
// The battle a scene test has loaded, played by the autopilot to its results, then Home
// there back to the map, as the road of a stage goes. For screen tests that link app_lib.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/autopilot.h"
#include "battle/game_manager.h"
#include "tests/support/scene_fixture.h"

namespace scenetest {

// Plays on until the results are up (at most `maxFrames`); whether the battle was won.
inline bool winWithAutopilot(SceneTest& t, std::uint64_t seed = 1, int maxFrames = 60000) {
  app::Autopilot pilot(*t.engine, seed);
  for (int f = 0; f < maxFrames && !pilot.finished(); ++f) t.step();
  EXPECT_TRUE(pilot.finished()) << "the results are up";
  const GameManager* gm = t.scene().findObjectOfType<GameManager>();
  return gm && gm->gameOver && gm->winPanel && gm->winPanel->activeInHierarchy();
}

// Taps Home on the win panel and runs to the first frame of the scene it leads to; times
// count from there. Whether that scene is `next`.
inline bool homeFromResults(SceneTest& t, std::string_view next = "WorldScene") {
  t.tap("buttonWinHome");
  for (int f = 0; f < 500 && t.scene().name() != next; ++f) t.step();
  t.step();  // the new scene's first frame (it is built at the end of the frame that asked)
  t.mark();
  return t.scene().name() == next;
}

}  // namespace scenetest
