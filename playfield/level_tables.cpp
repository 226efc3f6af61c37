/*
 * Answers level lookups from constant tables, with the layout table deciding what a location key
 * is. A key's row gives its kind, and the kind decides which stages and levels count and how a
 * path or an experience value is formed. The first seven layout rows double as the world index,
 * which ties the paths, the index functions and the base experience to one order. The row vectors
 * are built on first use and never change, so pointers to their rows stay valid while the program
 * runs.
 */
#include "playfield/level_tables.h"

#include <array>

namespace playfield::LevelTables {
namespace {

// Counts both the experience rows below and the leading world rows of layoutRows(); a new world
// location needs a row at the same position in each.
constexpr int kWorldLocations = 7;

// Base experience of a world stage, by location (table order) and stage 1..20.
constexpr std::array<std::array<std::int32_t, 20>, kWorldLocations> kWorldBaseExp = {{
    {2, 3, 4, 5, 10, 12, 14, 20, 25, 30, 35, 45, 50, 55, 60, 70, 75, 85, 90, 100},                 // grassland
    {70, 80, 90, 105, 115, 125, 135, 150, 160, 170, 180, 200, 210, 220, 230, 240, 250, 260, 280, 300},  // forest
    {200, 210, 220, 230, 245, 255, 265, 275, 285, 300, 310, 320, 330, 350, 360, 370, 380, 400, 410, 440},  // river
    {300, 310, 320, 330, 350, 370, 380, 390, 400, 410, 420, 440, 450, 460, 470, 480, 500, 510, 530, 630},  // desert
    {400, 420, 440, 460, 480, 500, 520, 540, 560, 580, 600, 620, 640, 660, 680, 700, 720, 740, 760, 860},  // snow
    {700, 720, 740, 760, 780, 800, 820, 840, 860, 880, 900, 920, 940, 960, 980, 1000, 1020, 1040, 1060, 1160},  // graveyard
    {1000, 1020, 1040, 1060, 1080, 1100, 1120, 1140, 1160, 1180, 1200, 1220, 1240, 1260, 1280, 1300, 1320, 1340, 1360, 1460},  // cave
}};

// Experience of a dungeon stage 1..20 by level index 0..2 (shared by the four dungeons).
constexpr std::array<std::array<std::int32_t, 3>, 20> kDungeonExp = {{
    {10, 20, 30},       {50, 70, 90},       {120, 150, 180},    {220, 260, 300},    {400, 500, 600},
    {650, 700, 750},    {810, 870, 930},    {1000, 1070, 1140}, {1220, 1300, 1380}, {1530, 1680, 1830},
    {1920, 2010, 2100}, {2200, 2300, 2400}, {2510, 2620, 2730}, {2850, 2970, 3090}, {3290, 3490, 3690},
    {3820, 3950, 4080}, {4220, 4360, 4500}, {4650, 4800, 4900}, {5060, 5220, 5380}, {5680, 5980, 7500},
}};

constexpr std::array<std::int32_t, 3> kMetalExp = {1000, 2000, 5000};

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The row of a table that a location key names exactly, or null.
template <class Row>
const Row* rowOf(const std::vector<Row>& rows, std::string_view location) {
  for (const Row& row : rows)
    if (row.location == location) return &row;
  return nullptr;
}

// Looks only at the leading rows, so a dungeon or event key gives -1 although the table holds it.
// The result is zero-based and indexes kWorldBaseExp directly: "river" gives 2.
int worldIndex(std::string_view location) {
  const auto& rows = layoutRows();
  for (int i = 0; i < kWorldLocations; ++i)
    if (rows[static_cast<std::size_t>(i)].location == location) return i;
  return -1;
}

}  // namespace

const std::vector<LayoutRow>& layoutRows() {
  static const std::vector<LayoutRow> rows = {
      {"grassland", "Prefabs/Stage1Grass/1grass_", LayoutKind::World},
      {"forest", "Prefabs/Stage2Forest/1forest_", LayoutKind::World},
      {"river", "Prefabs/Stage3River/1river_", LayoutKind::World},
      {"desert", "Prefabs/Stage4Desert/1desert_", LayoutKind::World},
      {"snow", "Prefabs/Stage5Snow/1snow_", LayoutKind::World},
      {"graveyard", "Prefabs/Stage6Grave/1grave_", LayoutKind::World},
      {"cave", "Prefabs/Stage7Cave/1cave_", LayoutKind::World},
      {"blaze", "Prefabs/DungeBlaze/2blaze_", LayoutKind::Dungeon},
      {"bolt", "Prefabs/DungeBolt/2bolt_", LayoutKind::Dungeon},
      {"gaia", "Prefabs/DungeGaia/2gaia_", LayoutKind::Dungeon},
      {"leviathan", "Prefabs/DungeLevi/2levi_", LayoutKind::Dungeon},
      {"metal", "Prefabs/DungeMetal/3metal_1_", LayoutKind::Metal},
      {"christmas", "Prefabs/Event/4christmast_1", LayoutKind::Event},
      {"easter", "Prefabs/Event/4easter_1", LayoutKind::Event},
  };
  return rows;
}

const LayoutRow* layoutRow(std::string_view location) { return rowOf(layoutRows(), location); }

bool isWeekdayDungeon(std::string_view location) {
  const LayoutRow* row = layoutRow(location);
  return row != nullptr && row->kind == LayoutKind::Dungeon;
}

// The -1 of an unknown key becomes 0, and "cave", at position 6, becomes 7.
int worldLocationIndex(std::string_view location) { return worldIndex(location) + 1; }

std::string_view worldLocation(int index) {
  // Must come before the subtraction below: index 0 would turn into a huge unsigned subscript.
  if (!inRange(index, 1, kWorldLocations)) return {};
  return layoutRows()[static_cast<std::size_t>(index - 1)].location;
}

// A stage or level that the row's kind does not accept breaks out of the switch to the shared
// fallback. "forest", stage 3, level 2 gives "Prefabs/Stage2Forest/1forest_3_2"; stage 21 gives
// the fallback.
std::string layoutPath(std::string_view location, int stage, int level) {
  const LayoutRow* row = layoutRow(location);
  if (row == nullptr) return std::string(kFallbackLayout);
  const std::string prefix(row->prefix);
  switch (row->kind) {
    case LayoutKind::World:
      if (inRange(stage, 1, 20) && inRange(level, 0, 2))
        return prefix + std::to_string(stage) + "_" + std::to_string(level);
      break;
    case LayoutKind::Dungeon:
      // The level is not checked: level 9 of a dungeon stage still has a path, though expLevel
      // answers 0 for it.
      if (inRange(stage, 1, 20)) return prefix + std::to_string(stage);
      break;
    case LayoutKind::Metal:
      // The prefix already ends in the stage number, so only the level is added: level 2 gives
      // "Prefabs/DungeMetal/3metal_1_2".
      if (stage == 1 && inRange(level, 0, 2)) return prefix + std::to_string(level);
      break;
    case LayoutKind::Event:
      if (stage == 1) return prefix;
      break;
  }
  return std::string(kFallbackLayout);
}

const std::vector<std::string>& allLayoutPaths() {
  // Going through layoutPath keeps the spelling equal to a single lookup. The loops must stay
  // within the ranges accepted there, or the fallback would slip in as a duplicate. Worlds give 7
  // x 20 x 3 = 420 paths, dungeons 4 x 20 = 80, metal 3 and the events 2, which makes 505.
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> out;
    for (const auto& row : layoutRows()) {
      switch (row.kind) {
        case LayoutKind::World:
          for (int s = 1; s <= 20; ++s)
            for (int l = 0; l <= 2; ++l) out.push_back(layoutPath(row.location, s, l));
          break;
        case LayoutKind::Dungeon:
          for (int s = 1; s <= 20; ++s) out.push_back(layoutPath(row.location, s, 0));
          break;
        case LayoutKind::Metal:
          for (int l = 0; l <= 2; ++l) out.push_back(layoutPath(row.location, 1, l));
          break;
        case LayoutKind::Event:
          out.push_back(layoutPath(row.location, 1, 0));
          break;
      }
    }
    return out;
  }();
  return paths;
}

std::int32_t expLevel(std::string_view location, int stage, int level) {
  // Guards the subscripts of all three experience tables, so it has to run before the casts.
  if (!inRange(stage, 1, 20) || !inRange(level, 0, 2)) return 0;
  const auto s = static_cast<std::size_t>(stage - 1);
  const auto l = static_cast<std::size_t>(level);
  // World values grow with the level: "forest", stage 3, level 2 is 90 x 3 = 270. The largest
  // product, 1460 x 3 = 4380, is far from overflowing.
  if (const int w = worldIndex(location); w >= 0)
    return kWorldBaseExp[static_cast<std::size_t>(w)][s] * (level + 1);
  const LayoutRow* row = layoutRow(location);
  if (row != nullptr && row->kind == LayoutKind::Dungeon) return kDungeonExp[s][l];
  // Event keys and metal stages above 1 pass this line and end at 0.
  if (row != nullptr && row->kind == LayoutKind::Metal && stage == 1) return kMetalExp[l];
  return 0;
}

std::int32_t goldLevel(std::string_view location, int stage, int level) {
  if (location != "grassland" || stage != 1 || !inRange(level, 0, 2)) return 0;
  return 2 * (level + 1);
}

// The set and the environment follow different orders, so neither number can be derived from the
// other: "snow" has set 5 but environment 4. "metal" shares the graveyard's shadow sprite yet has
// its own set and environment. "christmas" and "easter" have no row, so terrainRow gives null for
// them.
const std::vector<TerrainRow>& terrainRows() {
  // Sets: 0 Grass, 1 Forest, 2 River, 3 Desert, 4 Blaze, 5 Snow, 6 Bolt, 7 Graveyard,
  // 8 Cave, 9 Metal, 10 Gaia, 11 Levi. Environments in declaration order.
  static const std::vector<TerrainRow> rows = {
      {"grassland", "Sprite/Battle/playerShadow_GRASS", 0, 0},
      {"forest", "Sprite/Battle/playerShadow_FOREST", 1, 1},
      {"river", "Sprite/Battle/playerShadow_RIVER", 2, 2},
      {"desert", "Sprite/Battle/playerShadow_DESERT", 3, 3},
      {"snow", "Sprite/Battle/playerShadow_SNOW", 5, 4},
      {"graveyard", "Sprite/Battle/playerShadow_GRAVE", 7, 5},
      {"cave", "Sprite/Battle/playerShadow_CAVE", 8, 6},
      {"blaze", "Sprite/Battle/playerShadow_BLAZE", 4, 7},
      {"bolt", "Sprite/Battle/playerShadow_BOLT", 6, 8},
      {"gaia", "Sprite/Battle/playerShadow_GAIA", 10, 9},
      {"leviathan", "Sprite/Battle/playerShadow_LEVI", 11, 10},
      {"metal", "Sprite/Battle/playerShadow_GRAVE", 9, 11},
  };
  return rows;
}

const TerrainRow* terrainRow(std::string_view location) { return rowOf(terrainRows(), location); }

}  // namespace playfield::LevelTables
