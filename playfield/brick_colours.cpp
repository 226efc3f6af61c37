/*
 * Gives the burst colour for a brick id. rows() is the single source, grouped by colour, and
 * explodeColour() turns it round on its first call into a map from id to colour that later calls
 * search. The order of the rows matters only at the front, where the default stands.
 */
#include "playfield/brick_colours.h"

#include <unordered_map>

namespace playfield::BrickColours {

const std::vector<Row>& rows() {
  static const std::vector<Row> table = {
      {108, 170, 119, {"grass", "grassForest", "lotusLeaf", "gemGaia", "gaiaBamboo"}},
      {85, 111, 99, {"grassBall", "rootForest", "gemForest", "cactusBall", "cactusTree", "graveyardGrass",
                     "graveyardGrassBall", "gaiaBush", "leviSeaweed", "easterEgg1", "easterEgg2"}},
      {190, 150, 94, {"woodenBox", "riverBox", "sandPile", "stoneDesert", "snowSign", "boltGrass", "gemBolt",
                      "boltCactus", "boltStone", "woodenBarrel", "treeCut", "riverBarrel", "branchDesert",
                      "gemEarth", "stoneWood", "snowWood", "boltWood", "graveyardBranch", "graveyardCross",
                      "gaiaTree", "caveMound", "caveBox", "caveStalakmit", "gemCave"}},
      {112, 104, 120, {"stone", "riverStone", "graveyardTomb", "gemGraveyard", "stoneMetal", "gaiaStone",
                       "leviClam", "caveStone", "stonePlant", "stoneForestSmall", "stoneForest"}},
      {149, 67, 70, {"lotusFlower"}},
      {78, 95, 146, {"gemRiver", "gemLevi", "leviBubble"}},
      {65, 57, 116, {"gemUltra", "caveMushroom"}},
      {133, 48, 48, {"grassFire", "woodenBoxFire", "branchFire", "stoneFire", "gemFire", "leviCorral"}},
      {65, 106, 162, {"snowBall", "snowMan", "snowStone", "gemSnow", "christmasbox"}},
  };
  return table;
}

vel::Colour explodeColour(std::string_view brickID) {
  // Every hit asks: look the id up in a map built once from the rows.
  static const auto byBrick = [] {
    // The keys are views, not copies. They stay valid because the table's ids are string literals;
    // ids built at run time would need storage that outlives the map. If an id stood in two rows,
    // emplace would keep the earlier one.
    std::unordered_map<std::string_view, vel::Colour> out;
    for (const Row& row : rows())
      for (auto id : row.brickIDs) out.emplace(id, vel::Colour::bytes(row.r, row.g, row.b));
    return out;
  }();
  // The match is exact, case included: "stone" gives (112, 104, 120).
  const auto it = byBrick.find(brickID);
  if (it != byBrick.end()) return it->second;
  // An unknown id gets (108, 170, 119), so putting another row first would change the default.
  const Row& fallback = rows().front();
  return vel::Colour::bytes(fallback.r, fallback.g, fallback.b);
}

}  // namespace playfield::BrickColours
