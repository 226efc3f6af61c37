// Stars of a win and the star record they change.
#include "battle/stage_record.h"

#include <gtest/gtest.h>

#include "data/save_defaults.h"

namespace {

using StageRecord::afterWin;
using StageRecord::stars;

// Both limits are rounded up and must be exceeded, not just reached: of 77 the upper limit is 62,
// so 63 earns three stars and 62 earns two. With a maximum of 1 the upper limit rounds up to 1,
// and full health still gives one star. Zero of zero also gives one, and INT32_MAX must not
// overflow on the way.
TEST(Stars, HitPointsAboveFourFifthsAndHalfOfTheMaximumRoundedUp) {
  struct Case {
    int32_t hp, maxhp, stars;
  };
  const Case cases[] = {
      {81, 100, 3}, {80, 100, 2}, {51, 100, 2}, {50, 100, 1},  // ceil(80) and ceil(50)
      {63, 77, 3},  {62, 77, 2},  {40, 77, 2},  {39, 77, 1},   // ceil(61.6) = 62, ceil(38.5) = 39
      {1, 1, 1},    {0, 0, 1},    {5, 5, 3},    {INT32_MAX, INT32_MAX, 3},
  };
  for (const auto& c : cases) EXPECT_EQ(stars(c.hp, c.maxhp), c.stars) << c.hp << " of " << c.maxhp;
}

// Builds the expected record: the default save with a single star count replaced. Both
// locationIndex and stage count from 1 and must lie inside the arrays, as nothing here checks
// them.
StageData withStars(int locationIndex, int stage, int32_t value) {
  StageData d = SaveDefaults::stages();
  // The pointers lead into the local d, so the write below changes the record that is returned.
  std::vector<int32_t>* arrays[] = {&d.stage1, &d.stage2, &d.stage3, &d.stage4, &d.stage5, &d.stage6, &d.stage7};
  (*arrays[locationIndex - 1])[static_cast<std::size_t>(stage - 1)] = value;
  return d;
}

TEST(StarRecord, AWorldStageKeepsItsBestCountAndOnlyAFirstClearIsNew) {
  struct Case {
    const char* name;
    int32_t stored, won;
    int32_t kept;
    bool firstClear;
  };
  const Case cases[] = {
      {"first clear", 0, 2, 2, true},
      {"better", 2, 3, 3, false},
      {"worse keeps 3", 3, 2, 3, false},
      {"equal", 1, 1, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto u = afterWin(withStars(6, 9, c.stored), "graveyard", 9, c.won);
    // Comparing the whole record also catches a count written to a neighbouring stage or another
    // location.
    EXPECT_EQ(u.record, withStars(6, 9, c.kept)) << "only graveyard stage 9 may change";
    EXPECT_EQ(u.firstClear, c.firstClear);
    EXPECT_FALSE(u.showRate);
  }
  // The first and last stage of the first and last location.
  EXPECT_EQ(afterWin(SaveDefaults::stages(), "grassland", 1, 3).record, withStars(1, 1, 3));
  EXPECT_EQ(afterWin(SaveDefaults::stages(), "cave", 20, 1).record, withStars(7, 20, 1));
}

TEST(StarRecord, OtherLocationsAndStagesOutsideTheArrayStoreNothing) {
  const StageData fresh = SaveDefaults::stages();
  // Stages 0, -3, 21 and 25 fall outside the array. Location names must match exactly, so "Cave"
  // is not the cave.
  const std::pair<const char*, int> cases[] = {
      {"grassland", 0}, {"grassland", 25}, {"grassland", 21}, {"forest", -3}, {"blaze", 4},
      {"metal", 1},     {"christmas", 1},  {"easter", 1},     {"Cave", 2},     {"", 1},
  };
  for (const auto& [location, stage] : cases) {
    const auto u = afterWin(fresh, location, stage, 2);
    EXPECT_EQ(u.record, fresh) << location << " " << stage;
    EXPECT_FALSE(u.firstClear) << location << " " << stage;
  }
  // A star array cut short by a damaged file: the stages beyond it store nothing.
  StageData shortArray = fresh;
  // With five entries left, stage 6 would be index 5 and is dropped, while stage 5 is index 4 and
  // still stored.
  shortArray.stage2.resize(5);
  EXPECT_EQ(afterWin(shortArray, "forest", 6, 3).record, shortArray);
  EXPECT_EQ(afterWin(shortArray, "forest", 5, 3).record.stage2[4], 3);
}

// Both conditions are needed: stage 10 with three stars and stage 11 with two stars each fail one
// of them.
TEST(StarRecord, ThreeStarsAboveStage10AskForTheRatePrompt) {
  const StageData fresh = SaveDefaults::stages();
  EXPECT_TRUE(afterWin(fresh, "river", 11, 3).showRate);
  EXPECT_FALSE(afterWin(fresh, "river", 10, 3).showRate);
  EXPECT_FALSE(afterWin(fresh, "river", 11, 2).showRate);
  // Bolt has no star array, yet the prompt is asked for, so the question does not depend on
  // anything being stored.
  const auto dungeon = afterWin(fresh, "bolt", 20, 3);
  EXPECT_TRUE(dungeon.showRate);
  EXPECT_EQ(dungeon.record, fresh);
}

}  // namespace
