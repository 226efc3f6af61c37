// Battle runs are reproducible: the same seed and input give one event-log hash, the
// replay of an autopilot run's recording gives its hash, and another seed or one touch a
// frame later gives another. A stretch of each kind of battle keeps the sanitizer build fast.
#include <gtest/gtest.h>

#include <ostream>
#include <variant>

#include "tests/app/battle_run_fixture.h"

namespace {

constexpr std::uint64_t kFrames = 2500;

app::RunSpec autopilotSpec(std::uint64_t seed, bool record = false) {
  app::RunSpec spec;
  spec.seed = seed;
  spec.autopilot = true;
  spec.record = record;
  spec.maxFrames = kFrames;
  return spec;
}

struct Case {
  const char* name;
  RunSetup setup;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class BattleDeterminism : public ::testing::TestWithParam<Case> {};

TEST_P(BattleDeterminism, OneSeedAndInputOneHashAndAnyChangeAnother) {
  const RunSetup& setup = GetParam().setup;
  const app::RunResult first = runOnce(setup, autopilotSpec(11, true));
  ASSERT_FALSE(first.breach) << first.breach->describe();
  ASSERT_TRUE(first.recording);
  EXPECT_EQ(first.location, setup.location);
  EXPECT_EQ(first.result, "unfinished") << "played on for the whole stretch";
  EXPECT_EQ(first.frames, kFrames);
  ASSERT_FALSE(first.recording->events.empty()) << "the autopilot played by touches";

  const app::RunResult again = runOnce(setup, autopilotSpec(11));
  EXPECT_EQ(again.hash, first.hash);

  const app::RunResult replayed = replayOnce(*first.recording, first.frames);
  EXPECT_EQ(replayed.hash, first.hash);
  EXPECT_EQ(replayed.frames, first.frames);

  EXPECT_NE(runOnce(setup, autopilotSpec(12)).hash, first.hash);

  // One touch a frame later.
  vel::InputScript moved = *first.recording;
  for (vel::ScriptedEvent& e : moved.events)
    if (std::holds_alternative<vel::TouchUpEvent>(e.event)) {
      e.frame += 1;
      break;
    }
  EXPECT_NE(replayOnce(moved, first.frames).hash, first.hash);
}

INSTANTIATE_TEST_SUITE_P(
    Battles, BattleDeterminism,
    ::testing::Values(Case{"WorldBossStage", {"forest", 5, "mid"}}, Case{"DungeonRun", {"blaze", 1, "strong"}},
                      Case{"Metal", {"metal", 1, "strong"}}, Case{"Event", {"christmas", 1, "strong"}},
                      Case{"Tutorial", {"grassland", 1, "tutorial"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BattleRun, TheRecordingStartsFromTheDataDirectoryAndTheRunsHeader) {
  const app::RunResult r = runOnce({"snow", 3, "strong"}, autopilotSpec(4, true));
  ASSERT_TRUE(r.recording);
  EXPECT_EQ(r.recording->seed, 4u);
  EXPECT_EQ(r.recording->date, app::kRunDate);
  EXPECT_EQ(r.recording->scene, "BattleScene");
  EXPECT_EQ(r.recording->ads, "watch");
  EXPECT_EQ(r.recording->hash, r.hash);
  std::vector<std::string> names;
  for (const auto& [name, bytes] : r.recording->data) names.push_back(name);
  EXPECT_NE(std::find(names.begin(), names.end(), "player.wps"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "preferences.txt"), names.end());
  // Written and read back, the script replays to the same hash.
  auto back = vel::readInputScript(vel::writeInputScript(*r.recording), "r.vin");
  ASSERT_TRUE(back) << back.error().message;
  EXPECT_EQ(replayOnce(*back, kFrames).hash, r.hash);
}

}  // namespace
