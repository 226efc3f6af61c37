// The soak's plan and summary; the sample of its battles is tests/app/soak_sample.
#include <gtest/gtest.h>

#include <set>

#include "app/soak.h"

namespace {

TEST(Soak, ThePlanStartsABattleOnEveryStageAndTheMonthsAreMixed) {
  const auto plan = app::soakPlan();
  std::set<std::string> wanted;
  for (const app::SoakBattle& b : plan) {
    EXPECT_LE(b.stage, 20);
    wanted.insert(b.location + ":" + std::to_string(b.stage));
  }
  // The set drops repeated stages, so the tutorial adds nothing to the 147 wanted here.
  EXPECT_EQ(wanted.size(), 140u + 4 + 3);  // the tutorial plays grassland 1 again
  EXPECT_EQ(plan.back().hero, "tutorial");
  std::set<int> months;
  // Every index of the plan is tried with seed 1; together they must give all three months and no
  // other.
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
  // The first call added no failure, so the single entry comes from the second call, where only
  // "c" is missing.
  ASSERT_EQ(s.failures.size(), 1u);
  EXPECT_EQ(s.failures[0], "1 layouts never reached: c");
}

}  // namespace
