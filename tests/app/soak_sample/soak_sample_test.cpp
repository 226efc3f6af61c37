// A sample of the soak (stages 1, 10 and 20 of every world location, a dungeon run,
// "metal", an event, the tutorial) plays to the results with no breach and no stall, each
// battle a test of its own.
#include <gtest/gtest.h>

#include <ostream>

#include "app/soak.h"
#include "playfield/level_tables.h"

namespace app {
void PrintTo(const SoakBattle& b, std::ostream* os) { *os << b.location << ":" << b.stage << " (" << b.hero << ")"; }
}  // namespace app

namespace {

class SoakSample : public ::testing::TestWithParam<app::SoakBattle> {};

TEST_P(SoakSample, PlaysToTheResultsWithNoBreach) {
  const app::SoakBattle& b = GetParam();
  // In a month with no season; the full soak (in scripts/test) mixes in the seasonal months.
  const app::SoakBattleResult r = app::runSoakBattle(b, 1, 6);
  ASSERT_TRUE(r.error.empty()) << r.error;
  ASSERT_FALSE(r.run.breach) << r.run.breach->describe();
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
