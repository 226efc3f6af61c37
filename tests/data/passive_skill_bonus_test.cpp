/*
 * Pins the bonus for each level from 0 to 5 and the clamping outside that range, and checks that
 * an out-of-range level is logged only the first time.
 */
#include "data/passive_skill_bonus.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/base/log.h"

namespace {

TEST(PassiveSkillBonus, LevelsFromTheSaveFile) {
  const std::pair<int32_t, int32_t> cases[] = {
      {0, 0}, {1, 3}, {2, 5}, {3, 7}, {4, 10}, {5, 15},
      {6, 15}, {INT32_MAX, 15},  // above the table: as level 5
      {-1, 0}, {INT32_MIN, 0},   // below it: none
  };
  for (const auto& [level, bonus] : cases) EXPECT_EQ(PassiveSkillBonus::bonus(level), bonus) << level;
}

TEST(PassiveSkillBonus, AnOddLevelIsReportedOnce) {
  vel::logInfo("marker");
  // 77 must stay unused by other tests, as a level already reported in this process would log
  // nothing here.
  EXPECT_EQ(PassiveSkillBonus::bonus(77), 15);
  EXPECT_NE(vel::lastLogLine().find("77"), std::string::npos);
  vel::logInfo("marker");
  PassiveSkillBonus::bonus(77);
  PassiveSkillBonus::bonus(3);
  EXPECT_EQ(vel::lastLogLine(), "marker");
}

}  // namespace
