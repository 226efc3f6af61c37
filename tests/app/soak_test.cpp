// The soak: its plan starts a battle on every stage, and a sample of it (stages 1, 10 and
// 20 of every world location, a dungeon run, "metal", an event, the tutorial) plays to the
// results with no breach and no stall, each battle a test of its own.
#include <gtest/gtest.h>

#include <set>

#include "app/soak.h"
#include "playfield/level_tables.h"

namespace {

TEST(Soak, ThePlanStartsABattleOnEveryStageAndTheMonthsAreMixed) {
  const auto plan = app::soakPlan();
  std::set<std::string> wanted;
  for (const app::SoakBattle& b : plan) {
    EXPECT_LE(b.stage, 20);
    wanted.insert(b.location + ":" + std::to_string(b.stage));
  }
  EXPECT_EQ(wanted.size(), 140u + 4 + 3);  // the tutorial plays grassland 1 again
  EXPECT_EQ(plan.back().hero, "tutorial");
  std::set<int> months;
  for (std::size_t i = 0; i < plan.size(); ++i) months.insert(app::soakMonth(1, i));
  EXPECT_EQ(months, (std::set<int>{2, 6, 10}));
  EXPECT_EQ(app::soakMonth(1, 5), app::soakMonth(1, 5));
}

TEST(Soak, ALayoutNeverReachedFailsTheSummary) {
  app::SoakSummary s;
  s.layouts = {"a", "b"};
  s.checkLayouts({"a", "b"});
  EXPECT_TRUE(s.failures.empty());
  s.checkLayouts({"a", "b", "c"});
  ASSERT_EQ(s.failures.size(), 1u);
  EXPECT_EQ(s.failures[0], "1 layouts never reached: c");
}

class SoakSample : public ::testing::TestWithParam<app::SoakBattle> {};

TEST_P(SoakSample, PlaysToTheResultsWithNoBreach) {
  const app::SoakBattle& b = GetParam();
  // In a month with no season; the full soak (VELLICOR_SOAK=1 scripts/test) mixes in the
  // seasonal months.
  const app::SoakBattleResult r = app::runSoakBattle(b, 1, 6);
  ASSERT_TRUE(r.error.empty()) << r.error;
  ASSERT_FALSE(r.run.breach) << r.run.breach->describe();
  // The tutorial dialogue and the dungeon offer are still to be built: the autopilot stops
  // there, blocked, rather than waiting out the frame limit.
  if (r.run.result == "blocked") {
    EXPECT_NE(r.run.blockedAt.find("still a placeholder"), std::string::npos) << r.run.blockedAt;
    return;
  }
  EXPECT_TRUE(r.run.result == "win" || r.run.result == "loss") << r.run.line();
  EXPECT_TRUE(r.layouts.count(playfield::LevelTables::layoutPath(b.location, b.stage, 0))) << r.run.line();
  const bool world = playfield::LevelTables::layoutRow(b.location)->kind == playfield::LevelTables::LayoutKind::World;
  if (r.run.result == "win" && world) {
    EXPECT_TRUE(r.layouts.count(playfield::LevelTables::layoutPath(b.location, b.stage, 2))) << r.run.line();
  }
}

INSTANTIATE_TEST_SUITE_P(Battles, SoakSample, ::testing::ValuesIn(app::soakSample()), [](const auto& info) {
  return info.param.location + std::to_string(info.param.stage) + "_" + std::string(info.param.hero);
});

}  // namespace
