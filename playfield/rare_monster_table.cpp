/*
 * Holds the big monsters' placement table and finds the row for a location and stage by a linear
 * search. The table is built on the first call and never changes, so a returned row pointer stays
 * valid while the program runs.
 */
#include "playfield/rare_monster_table.h"

namespace playfield::RareMonsterTable {

const std::vector<Row>& rows() {
  static const std::vector<Row> table = {
      {"grassland", 1, 10, "slimeBig", "slimeBig", "slimeBigImage", 30},
      {"grassland", 11, 19, "batBig", "batBig", "batBigImage", 20},
      {"forest", 1, 10, "mushroomBig", "mushroomBig", "mushroomBigImage", 15},
      {"forest", 11, 19, "snakeBig", "snakeBig", "snakeBigImage", 15},
      {"river", 1, 10, "fishBig", "fishBig", "fishBigImage", 15},
      {"river", 11, 19, "crabBig", "crabBig", "crabBigImage", 15},
      {"desert", 1, 10, "wormBig", "wormBig", "wormBigImage", 15},
      {"desert", 11, 19, "scorpioBig", "scorpioBig", "scorpioBigImage", 15},
      {"snow", 1, 10, "walrus", "walrus", "walrusImage", 15},
      {"snow", 11, 19, "polarBig", "polarBig", "polarBigImage", 15},
      {"graveyard", 1, 10, "ghostBig", "ghostBig", "ghostBigImage", 15},
      {"graveyard", 11, 19, "skullBig", "skullBig", "skullBigImage", 15},
      {"cave", 1, 10, "moleBig", "moleBig", "moleBigImage", 15},
      {"cave", 11, 19, "mandrakeBig", "mandrakeBig", "mandrakeBigImage", 15},
      {"metal", 1, 1, "slimeBigMetal", "metalSlimeBig", "metalSlimeBigImage", 40},
  };
  return table;
}

const Row* rowFor(std::string_view location, int stage) {
  // This must come before the search, because the bands themselves contain 5, 10 and 15. Forest
  // stage 12 finds "snakeBig", but stage 15 gets nothing.
  if (stage == 5 || stage == 10 || stage == 15 || stage == 20) return nullptr;
  // Both ends of a band are included, and the first match is returned.
  for (const Row& row : rows())
    if (row.location == location && stage >= row.firstStage && stage <= row.lastStage) return &row;
  return nullptr;
}

}  // namespace playfield::RareMonsterTable
