/*
 * Scripted draws stand in for the random source, so each case fixes the roll and the pity counter
 * and checks the decision alone. A low enough draw fires, and so does a counter that has reached
 * the pity count, whatever was drawn. Levels and fixed bounds go through two overloads of one
 * function.
 */
#include "playfield/skill_proc.h"

#include <gtest/gtest.h>

namespace {

using playfield::SkillProc::fires;

TEST(SkillProc, EachLevelFiresBelowItsBoundOrAtItsPityCounter) {
  struct Case {
    int32_t level;
    int draw;
    int32_t counter;
    bool fired;
  } cases[] = {
      {1, 5, 0, true},   {1, 6, 0, false},  {1, 100, 19, false}, {1, 100, 20, true},
      {2, 7, 0, true},   {2, 8, 14, false}, {2, 99, 15, true},
      {3, 9, 0, true},   {3, 10, 10, false}, {3, 50, 11, true},
      {4, 11, 0, true},  {4, 12, 8, false}, {4, 12, 9, true},
      {5, 15, 0, true},  {5, 16, 5, false}, {5, 16, 6, true},
      {9, 15, 0, true},  {9, 16, 5, false},  // above 5 rolls as 5
  };
  for (const auto& c : cases) {
    vel::ScriptedDraws draws({c.draw});
    EXPECT_EQ(fires(c.level, c.counter, draws), c.fired) << "level " << c.level << " draw " << c.draw;
    // Exactly one draw is taken even when the counter decides: level 1 with draw 100 and counter
    // 20 still uses it.
    EXPECT_EQ(draws.ranges(), (std::vector<std::pair<int, int>>{{1, 101}}));
  }
}

TEST(SkillProc, AnUnlearnedSkillDrawsNothing) {
  vel::ScriptedDraws draws({});
  // A counter of 100 passes every pity count above, yet levels 0 and -3 must still refuse.
  EXPECT_FALSE(fires(0, 100, draws));
  EXPECT_FALSE(fires(-3, 100, draws));
  EXPECT_TRUE(draws.ranges().empty());
}

TEST(SkillProc, FixedChancesOfCounterRecoveryAndBrickRegeneration) {
  using playfield::SkillProc::kBrickRegeneration;
  using playfield::SkillProc::kCounterRecovery;
  struct Case {
    playfield::SkillProc::Bound bound;
    int draw;
    int32_t counter;
    bool fired;
  } cases[] = {
      {kCounterRecovery, 10, 0, true},  {kCounterRecovery, 11, 9, false},  {kCounterRecovery, 90, 10, true},
      {kBrickRegeneration, 20, 0, true}, {kBrickRegeneration, 21, 4, false}, {kBrickRegeneration, 90, 5, true},
  };
  for (const auto& c : cases) {
    vel::ScriptedDraws draws({c.draw});
    EXPECT_EQ(fires(c.bound, c.counter, draws), c.fired) << c.draw << " " << c.counter;
  }
}

}  // namespace
