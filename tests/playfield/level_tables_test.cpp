/*
 * Checks the lookups that turn a location key, a stage and a level index into a layout path, an
 * experience value or a gold value, and the mapping between world locations and their numbers. The
 * tests call free functions directly, so there is no fixture, no shared state and no order to keep
 * between them. Input outside the tables must give a neutral answer instead of an error: the
 * fallback path, a value or index of 0, or an empty location name. Range edges are tried on both
 * sides, and totals over whole tables back up the single cells.
 */
#include "playfield/level_tables.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace {

using playfield::LevelTables::allLayoutPaths;
using playfield::LevelTables::expLevel;
using playfield::LevelTables::goldLevel;
using playfield::LevelTables::kFallbackLayout;
using playfield::LevelTables::layoutPath;

// Stages count from 1 and level indices from 0, so stage 0 is already outside the table while
// level 0 is the first valid one.
struct PathCase {
  std::string location;
  int stage, level;
  std::string path;
};

TEST(LayoutPath, ByLocationStageAndLevel) {
  const std::string fallback(kFallbackLayout);
  // World paths end in stage and level (forest 1, 0 gives 1forest_1_0), dungeon paths in the stage
  // alone, and metal has one stage with three levels. Stage 21 and level 3 are the first values
  // past the upper limits.
  const PathCase cases[] = {
      {"grassland", 12, 0, "Prefabs/Stage1Grass/1grass_12_0"},
      {"forest", 1, 0, "Prefabs/Stage2Forest/1forest_1_0"},
      {"river", 1, 0, "Prefabs/Stage3River/1river_1_0"},
      {"desert", 1, 0, "Prefabs/Stage4Desert/1desert_1_0"},
      {"snow", 20, 2, "Prefabs/Stage5Snow/1snow_20_2"},
      {"graveyard", 5, 1, "Prefabs/Stage6Grave/1grave_5_1"},
      {"cave", 10, 2, "Prefabs/Stage7Cave/1cave_10_2"},
      {"blaze", 1, 0, "Prefabs/DungeBlaze/2blaze_1"},
      {"blaze", 7, 2, "Prefabs/DungeBlaze/2blaze_7"},  // a dungeon ignores the level index
      {"bolt", 20, 0, "Prefabs/DungeBolt/2bolt_20"},
      {"gaia", 5, 0, "Prefabs/DungeGaia/2gaia_5"},
      {"leviathan", 9, 0, "Prefabs/DungeLevi/2levi_9"},
      {"leviathan", 9, 7, "Prefabs/DungeLevi/2levi_9"},
      {"metal", 1, 0, "Prefabs/DungeMetal/3metal_1_0"},
      {"metal", 1, 2, "Prefabs/DungeMetal/3metal_1_2"},
      {"christmas", 1, 2, "Prefabs/Event/4christmast_1"},
      {"easter", 1, 0, "Prefabs/Event/4easter_1"},
      // Outside the table: the fallback.
      {"christmas", 2, 0, fallback},
      {"metal", 2, 0, fallback},
      {"metal", 1, 3, fallback},
      {"grassland", 21, 0, fallback},
      {"forest", 5, 3, fallback},
      {"forest", 0, 0, fallback},
      {"blaze", 21, 0, fallback},
      {"dragon", 1, 0, fallback},
  };
  for (const auto& c : cases)
    EXPECT_EQ(layoutPath(c.location, c.stage, c.level), c.path) << c.location << " " << c.stage << " " << c.level;
}

// Keys and numbers come from the preference store: any text and integer.
TEST(LayoutPath, HostileInputsGetTheFallback) {
  const std::string fallback(kFallbackLayout);
  // The last key needs its explicit length: "grass", the NUL and "land" make 10 characters, and
  // without the count the string would end at the NUL.
  const std::string keys[] = {"Grassland", " grassland", "grassland ", "", "../x", "Prefabs/Stage1Grass/1grass_",
                              std::string(10000, 'g'), std::string("grass\0land", 10)};
  // The message prints the size because a key of 10000 characters or one holding a NUL would make
  // the output unreadable.
  for (const std::string& key : keys)
    EXPECT_EQ(layoutPath(key, 1, 0), fallback) << key.size();
  // The extreme integers matter as well as the near misses: stage - 1 computed ahead of a range
  // check would overflow at INT_MIN.
  for (int stage : {INT_MIN, -2, 0, 21, INT_MAX})
    for (const char* key : {"grassland", "blaze", "metal", "christmas"})
      EXPECT_EQ(layoutPath(key, stage, 0), fallback) << key << " " << stage;
  for (int level : {INT_MIN, -1, 3, INT_MAX}) EXPECT_EQ(layoutPath("cave", 4, level), fallback) << level;
}

// The count is 7 world locations x 20 stages x 3 levels = 420, then 4 dungeons x 20 stages = 80, 3
// metal levels and 2 event layouts.
TEST(LayoutPath, The505PathsAreDistinctAndInTableOrder) {
  const auto& paths = allLayoutPaths();
  EXPECT_EQ(paths.size(), 505u);
  // A set drops duplicates, so equal sizes prove that no path occurs twice.
  EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), paths.size());
  EXPECT_EQ(paths.front(), kFallbackLayout);
  // Within the world part the index is 60 x location + 3 x (stage - 1) + level, counting locations
  // from 0. The fallback fills slot 0, so grassland 1, 1 is at 1 and forest 1, 0 at 60.
  EXPECT_EQ(paths[1], "Prefabs/Stage1Grass/1grass_1_1");
  EXPECT_EQ(paths[60], "Prefabs/Stage2Forest/1forest_1_0");
  EXPECT_EQ(paths[420], "Prefabs/DungeBlaze/2blaze_1");
  EXPECT_EQ(paths.back(), "Prefabs/Event/4easter_1");
}

// Dungeon experience does depend on the level index, although the dungeon's path ignores it. Rows
// expecting 0 are locations without experience or numbers outside the table.
TEST(ExpLevel, TheTablesEdgeCases) {
  struct Case {
    const char* location;
    int stage, level;
    std::int32_t exp;
  } cases[] = {
      {"forest", 15, 2, 690},  {"grassland", 20, 2, 300}, {"grassland", 1, 0, 2},   {"cave", 20, 1, 2920},
      {"blaze", 20, 2, 7500},  {"bolt", 1, 0, 10},        {"leviathan", 18, 2, 4900}, {"metal", 1, 2, 5000},
      {"metal", 1, 1, 2000},   {"metal", 2, 0, 0},        {"easter", 1, 0, 0},      {"christmas", 1, 0, 0},
      {"cave", 1, 3, 0},       {"cave", 1, -1, 0},        {"cave", 0, 0, 0},        {"cave", 21, 0, 0},
      {"Cave", 1, 0, 0},       {"", 1, 0, 0},             {"snow", INT_MAX, INT_MAX, 0}, {"snow", INT_MIN, 0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(expLevel(c.location, c.stage, c.level), c.exp) << c.location << " " << c.stage << " " << c.level;
}

// Level index L of a world stage is worth L + 1 times its first level.
TEST(ExpLevel, WorldLevelsAreMultiplesOfTheBase) {
  for (const char* location : {"grassland", "forest", "river", "desert", "snow", "graveyard", "cave"})
    for (int s = 1; s <= 20; ++s) {
      const auto base = expLevel(location, s, 0);
      // Without this check a location that gave 0 throughout would pass the two comparisons below,
      // since 2 x 0 and 3 x 0 are 0 too.
      EXPECT_GT(base, 0) << location << " " << s;
      EXPECT_EQ(expLevel(location, s, 1), 2 * base) << location << " " << s;
      EXPECT_EQ(expLevel(location, s, 2), 3 * base) << location << " " << s;
    }
}

// Column totals of the tables as transcribed: a slip in any cell changes one.
TEST(ExpLevel, TableTotals) {
  std::map<std::string, std::int64_t> world;
  // Summing level 0 is enough here, because the multiples test ties levels 1 and 2 to it.
  for (const char* location : {"grassland", "forest", "river", "desert", "snow", "graveyard", "cave"})
    for (int s = 1; s <= 20; ++s) world[location] += expLevel(location, s, 0);
  const std::map<std::string, std::int64_t> expected = {{"grassland", 790},  {"forest", 3570},     {"river", 6155},
                                                        {"desert", 8450},    {"snow", 11880},      {"graveyard", 17880},
                                                        {"cave", 23880}};
  EXPECT_EQ(world, expected);
  // One total per level index. Gaia is compared with blaze cell by cell, and the totals are taken
  // from bolt.
  std::int64_t dungeon[3] = {0, 0, 0};
  for (int s = 1; s <= 20; ++s)
    for (int l = 0; l < 3; ++l) {
      EXPECT_EQ(expLevel("blaze", s, l), expLevel("gaia", s, l));
      dungeon[l] += expLevel("bolt", s, l);
    }
  EXPECT_EQ(dungeon[0], 42210);
  EXPECT_EQ(dungeon[1], 44320);
  EXPECT_EQ(dungeon[2], 47600);
}

TEST(GoldLevel, OnlyTheFirstGrasslandStage) {
  EXPECT_EQ(goldLevel("grassland", 1, 0), 2);
  EXPECT_EQ(goldLevel("grassland", 1, 1), 4);
  EXPECT_EQ(goldLevel("grassland", 1, 2), 6);
  // Each tuple deduces to const char*, int, int; a braced list in a range for needs one common
  // element type.
  for (auto [location, stage, level] : {std::tuple{"forest", 1, 0}, std::tuple{"grassland", 2, 0},
                                        std::tuple{"grassland", 1, 3}, std::tuple{"grassland", 1, -1},
                                        std::tuple{"Grassland", 1, 0}, std::tuple{"grassland", INT_MIN, 0}})
    EXPECT_EQ(goldLevel(location, stage, level), 0) << location << " " << stage << " " << level;
}

TEST(WorldLocationIndex, TheSevenWorldLocationsInMapOrderAndNothingElse) {
  using playfield::LevelTables::worldLocation;
  using playfield::LevelTables::worldLocationIndex;
  const char* order[] = {"grassland", "forest", "river", "desert", "snow", "graveyard", "cave"};
  // Location numbers start at 1 because 0 is the answer for a key that is no world location, hence
  // order[i - 1].
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(worldLocationIndex(order[i - 1]), i);
    EXPECT_EQ(worldLocation(i), order[i - 1]);
  }
  for (const char* other : {"blaze", "metal", "christmas", "easter", "Forest", "", "cave "})
    EXPECT_EQ(worldLocationIndex(other), 0) << other;
  for (int other : {0, 8, -1, INT_MAX}) EXPECT_EQ(worldLocation(other), "") << other;
}

}  // namespace
