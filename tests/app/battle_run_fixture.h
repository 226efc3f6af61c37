#pragma once
// A battle run in a fresh temporary data directory with a hero preset, as the command
// line and the soak start one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/battle_run.h"
#include "app/hero_presets.h"
#include "app/run_data_dir.h"

struct RunSetup {
  std::string location = "grassland";
  std::int32_t stage = 1;
  std::string hero = "new";
};

// Opens a fresh directory with the preset and the battle chosen; the run starts from it.
inline std::unique_ptr<app::RunDataDir> prepareRun(const RunSetup& setup) {
  auto dir = app::RunDataDir::open("");
  EXPECT_TRUE(dir);
  if (!dir) return nullptr;
  EXPECT_TRUE((*dir)->openPreferences().ok());
  EXPECT_TRUE(app::writeHeroPreset(*app::findHeroPreset(setup.hero)).ok());
  app::chooseBattle(setup.location, setup.stage);
  return std::move(*dir);
}

// The result of one run from a fresh directory.
inline app::RunResult runOnce(const RunSetup& setup, app::RunSpec spec) {
  auto dir = prepareRun(setup);
  app::BattleRun run(spec);
  run.runToEnd();
  return run.result();
}

// The replay of a recorded script in a fresh directory holding its data.
inline app::RunResult replayOnce(const vel::InputScript& script, std::uint64_t frames) {
  auto dir = app::RunDataDir::open("");
  EXPECT_TRUE(dir);
  EXPECT_TRUE(app::restoreDataDir(script.data).ok());
  EXPECT_TRUE((*dir)->openPreferences().ok());
  vel::InputScript copy = script;
  copy.frames = frames;
  app::RunSpec spec;
  spec.seed = script.seed;
  spec.date = script.date;
  spec.scene = script.scene;
  spec.replay = &copy;
  app::BattleRun run(spec);
  run.runToEnd();
  return run.result();
}
