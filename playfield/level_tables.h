#pragma once
// The level tables: which brick layout a level uses, what it is worth in experience and
// how the battlefield is dressed, by location key, stage and level index. Pure lookups:
// keys and numbers come from the preference store, so any text and integer are answered
// (exact, case-sensitive keys; anything outside the tables gets the fallback or 0).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace playfield::LevelTables {

// The layout of the first level of the first stage, for every input outside the tables.
inline constexpr std::string_view kFallbackLayout = "Prefabs/Stage1Grass/1grass_1_0";

// How a location names its layouts.
enum class LayoutKind {
  World,    // three levels a stage: prefix S _ L, stages 1..20, level index 0..2
  Dungeon,  // one layout a stage: prefix S, stages 1..20, any level index
  Metal,    // three levels of stage 1: prefix 1 _ L
  Event,    // one layout, stage 1 only, any level index
};

struct LayoutRow {
  std::string_view location;  // the location key
  std::string_view prefix;    // fixed start of its paths ("Prefabs/Stage1Grass/1grass_")
  LayoutKind kind;
};

// The 14 rows of the layout table, in the table's order.
const std::vector<LayoutRow>& layoutRows();
const LayoutRow* layoutRow(std::string_view location);
// True for the four weekday dungeons ("blaze", "bolt", "gaia", "leviathan").
bool isWeekdayDungeon(std::string_view location);
// The location index of a world location: 1..7 in map order ("grassland" .. "cave"), 0 for any other key.
int worldLocationIndex(std::string_view location);
// The key of world location index 1..7; "" for any other index.
std::string_view worldLocation(int index);

// The layout path of a level (the fallback for anything outside the table).
std::string layoutPath(std::string_view location, int stage, int level);
// The 505 distinct layout paths, location by location in the table's order, then stage,
// then level index.
const std::vector<std::string>& allLayoutPaths();

// Experience of a level: world base x (L + 1), the dungeon table, "metal" 1000/2000/5000,
// else 0.
std::int32_t expLevel(std::string_view location, int stage, int level);
// 2, 4 or 6 for level index 0, 1 or 2 of "grassland" stage 1; 0 for every other input.
std::int32_t goldLevel(std::string_view location, int stage, int level);

// The terrain sets, in the order the level engine declares their sprites.
inline constexpr std::string_view kTerrainSets[] = {"Grass", "Forest",    "River", "Desert",
                                                    "Blaze", "Snow",      "Bolt",  "Graveyard",
                                                    "Cave",  "Metal",     "Gaia",  "Levi"};
inline constexpr int kTerrainSetCount = 12;
// The six terrain tags, which are also the sprite slots of every set.
inline constexpr std::string_view kTerrainSlots[] = {"terrain1",       "terrain2",       "terrain3",
                                                     "terrainShadow1", "terrainShadow2", "terrainShadow3"};
inline constexpr int kTerrainSlotCount = 6;
// The twelve environment objects, in declaration order.
inline constexpr std::string_view kEnvironmentObjects[] = {
    "GrassEnv",        "ForestEnv",      "RiverEnv",       "DesertEnv",
    "SnowEnv",         "GraveEnv",       "CaveEnv",        "DungeonBlazeEnv",
    "DungeonBoltEnv",  "DungeonGaiaEnv", "DungeonLeviEnv", "DungeonMetalEnv"};
inline constexpr int kEnvironmentCount = 12;

// How a location dresses the battlefield.
struct TerrainRow {
  std::string_view location;
  std::string_view shadowSprite;  // the hero's shadow, "Sprite/Battle/playerShadow_GRASS"
  int terrainSet;                 // index into kTerrainSets
  int environment;                // index into kEnvironmentObjects
};
const std::vector<TerrainRow>& terrainRows();
// The row of a location key, or null (the key dresses nothing).
const TerrainRow* terrainRow(std::string_view location);

}  // namespace playfield::LevelTables
