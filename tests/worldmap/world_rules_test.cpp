// The map's rules without a scene: the unlock rule, the stage costs, the location table,
// the stored scroll position, the weekday and month tables and the cloud's place.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "data/save_defaults.h"
#include "playfield/level_tables.h"
#include "worldmap/location_table.h"
#include "worldmap/stage_family.h"
#include "worldmap/stage_unlock.h"
#include "worldmap/world_rules.h"

namespace {

struct Star {
  int location, stage, stars;
};

// The default star record with some stars set.
StageData record(const std::vector<Star>& stars) {
  // Starting from the defaults matters because the loop writes by index without growing a list:
  // stage s goes to element s - 1. The location must be one that has a row, since the row pointer
  // is used unchecked.
  StageData r = SaveDefaults::stages();
  for (const Star& s : stars)
    (r.*(LocationTable::row(s.location)->stars))[static_cast<std::size_t>(s.stage - 1)] = s.stars;
  return r;
}

TEST(StageUnlock, OpensAStageOnceTheOneBeforeItHasAStar) {
  struct Case {
    const char* what;
    std::vector<Star> stars;
    int location, stage;
    bool open;
  };
  // The first stage of a location depends on stage 20 of the location before it, so three stars on
  // grassland 19 do not open the forest. Out-of-range places stay closed even beside a starred
  // stage: stage 21 is refused with grassland 20 at three stars. For damaged values the test is
  // "at least one", so 4 opens the next stage and -2 does not.
  const Case cases[] = {
      {"new player, grassland 1", {}, 1, 1, true},
      {"new player, grassland 2", {}, 1, 2, false},
      {"grassland 1 starred", {{1, 1, 1}}, 1, 2, true},
      {"forest 1 after an empty grassland 20", {{1, 19, 3}}, 2, 1, false},
      {"forest 1 after a starred grassland 20", {{1, 20, 1}}, 2, 1, true},
      {"snow 1 after an empty desert 20", {{4, 19, 3}}, 5, 1, false},
      {"snow 1 after a starred desert 20", {{4, 20, 2}}, 5, 1, true},
      {"a stage of another location's stars", {{3, 4, 3}}, 2, 5, false},
      {"location 0", {{1, 1, 3}}, 0, 1, false},
      {"location 8", {{7, 20, 3}}, 8, 1, false},
      {"stage 0", {{1, 1, 3}}, 2, 0, false},
      {"stage 0 of the grassland", {{1, 1, 3}}, 1, 0, false},
      {"stage 21", {{1, 20, 3}}, 1, 21, false},
      {"a damaged value above 3 counts as a star", {{3, 7, 4}}, 3, 8, true},
      {"a damaged negative value does not", {{3, 7, -2}}, 3, 8, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StageUnlock::isOpen(record(c.stars), c.location, c.stage), c.open) << c.what;
  }
}

TEST(StageUnlock, ReadsOnlyTheSevenWorldListsAndNothingPastAShortOne) {
  StageData r = record({});
  r.stage8.assign(20, 3);
  r.stageEvent1.assign(20, 3);
  // Starts at 2 because stage 1 of the grassland is open without any star.
  for (int g = 2; g <= 140; ++g) {
    const auto b = StageFamily::button(g);
    EXPECT_FALSE(StageUnlock::isOpen(r, b.location, b.stage)) << g;
  }
  // With five elements left, stage 6 has no value at all, which is reported as none and not as 0.
  // Stage 7 depends on stage 6 and so stays closed, without a read past the end.
  r.stage2.resize(5);
  EXPECT_EQ(StageUnlock::stars(r, 2, 6), std::nullopt);
  EXPECT_FALSE(StageUnlock::isOpen(r, 2, 7));
}

TEST(StageFamily, CostsThreeOnlyAtTheLastStageOfTheFirstThreeLocations) {
  struct Case {
    int global, location, stage, cost;
  };
  // The dearer stages are 20, 40 and 60. Their neighbours 19, 21 and 61 check that the price holds
  // for a single stage, and 80, 100, 120 and 140 that later locations end at the normal price.
  const Case cases[] = {{1, 1, 1, 2},     {19, 1, 19, 2},   {20, 1, 20, 3},  {21, 2, 1, 2},  {40, 2, 20, 3},
                        {60, 3, 20, 3},   {61, 4, 1, 2},    {80, 4, 20, 2},  {81, 5, 1, 2},  {100, 5, 20, 2},
                        {120, 6, 20, 2},  {140, 7, 20, 2}};
  for (const Case& c : cases) {
    const auto b = StageFamily::button(c.global);
    EXPECT_EQ(b.location, c.location) << c.global;
    EXPECT_EQ(b.stage, c.stage) << c.global;
    EXPECT_EQ(b.cost, c.cost) << c.global;
  }
  // Numbers outside 1..140 give zeros instead of a neighbouring stage: 0 lies just below the range
  // and 141 just above it.
  EXPECT_EQ(StageFamily::button(0).cost, 0);
  EXPECT_EQ(StageFamily::button(141).location, 0);
}

TEST(LocationTable, NamesTheKeysTheBattleReads) {
  for (const LocationRow& row : LocationTable::rows()) {
    // The map and the battle keep separate tables, so a key changed in one of them fails here.
    EXPECT_EQ(row.key, playfield::LevelTables::worldLocation(row.index)) << row.index;
    // Location 1 is the one row without a flag; every other row must have one.
    EXPECT_EQ(row.flag == nullptr, row.index == 1) << row.index;
  }
  EXPECT_EQ(LocationTable::row(0), nullptr);
  EXPECT_EQ(LocationTable::row(8), nullptr);
  // Stage 2 of location 2 is (2 - 1) x 20 + 2 = 22.
  EXPECT_EQ(LocationTable::globalStage(2, 2), 22);
}

TEST(WorldRules, StoresTheScrollPositionWithinThirtyTwoBitsTruncatedTowardZero) {
  struct Case {
    double position;
    int32_t stored;
  };
  // Converting a double outside the int32_t range, or a NaN, is undefined in C++, so these values
  // have to be handled before the cast: 1e12 stops at the largest int32_t and NaN becomes 0.
  // Truncation differs from rounding down for negatives: -1234.9 gives -1234, not -1235.
  const Case cases[] = {{-1234.9, -1234},
                        {1234.9, 1234},
                        {-0.5, 0},
                        {1e12, std::numeric_limits<int32_t>::max()},
                        {-1e12, std::numeric_limits<int32_t>::min()},
                        {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const Case& c : cases) EXPECT_EQ(WorldRules::storedScrollPosition(c.position), c.stored) << c.position;
}

TEST(WorldRules, WeekdaysAndMonthsPickTheirDungeonAndEvent) {
  using D = WorldRules::WeekdayDungeon;
  // Indexed from 0, with the weekend at both ends of the week.
  const D days[] = {D::Weekend, D::Blaze, D::Bolt, D::Gaia, D::Levi, D::Metal, D::Weekend};
  for (int d = 0; d < 7; ++d) EXPECT_EQ(WorldRules::weekdayDungeon(d), days[d]) << d;
  using E = WorldRules::SeasonalEvent;
  // Months count from 1, so month m is element m - 1. Christmas spans the turn of the year: months
  // 12 and 1 both give it.
  const E months[] = {E::Christmas, E::ChineseYear, E::None, E::Easter, E::None, E::None,
                      E::None,      E::None,        E::None, E::Halloween, E::Halloween, E::Christmas};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(WorldRules::seasonalEvent(m), months[m - 1]) << m;
}

TEST(WorldRules, TheCloudStartsAtTheFirstLockedLocation) {
  struct Case {
    const char* what;
    std::vector<Star> stars;
    WorldRules::CloudPlace place;
  };
  // The furthest location with a starred stage 20 decides, even if earlier ones are empty.
  // Clearing location n opens n + 1, so the cloud moves to n + 2: snow is 5 and gives 7. The
  // graveyard is 6 and would give 8, which does not exist, so the cloud is hidden. Place 0 means
  // it is not moved.
  const Case cases[] = {
      {"nothing cleared: where the scene put it", {}, {false, 0}},
      {"grassland 20 only: the river's flag", {{1, 20, 1}}, {false, 3}},
      {"forest 20: the desert's", {{1, 20, 1}, {2, 20, 3}}, {false, 4}},
      {"snow 20: the cave's", {{5, 20, 2}}, {false, 7}},
      {"graveyard 20: hidden, whatever the cave holds", {{6, 20, 1}, {7, 20, 0}}, {true, 0}},
      {"stage 19s do not count", {{1, 19, 3}, {5, 19, 3}}, {false, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WorldRules::cloudPlace(record(c.stars)), c.place) << c.what;
  }
}

TEST(WorldRules, ATutorialStepBelowZeroCountsAsZero) {
  EXPECT_EQ(WorldRules::tutorialStep(-3), 0);
  EXPECT_EQ(WorldRules::tutorialStep(0), 0);
  EXPECT_EQ(WorldRules::tutorialStep(5), 5);
}

TEST(WorldRules, FindsAClaimableLoginDayAnywhereInTheWeek) {
  // A day counts as claimable at exactly 1; neither 0 nor 2 does. The second case puts the 1 on
  // the last day, behind six days at 2, so a search that stops early would fail.
  EXPECT_TRUE(WorldRules::hasClaimableLoginDay(RewardData(1, 0, 0, 0, 0, 0, 0)));
  EXPECT_TRUE(WorldRules::hasClaimableLoginDay(RewardData(2, 2, 2, 2, 2, 2, 1)));
  EXPECT_FALSE(WorldRules::hasClaimableLoginDay(RewardData(2, 2, 0, 0, 0, 0, 0)));
  EXPECT_FALSE(WorldRules::hasClaimableLoginDay(RewardData(2, 2, 2, 2, 2, 2, 2)));
}

}  // namespace
