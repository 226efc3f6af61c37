/*
 * Turns a brick id into a colour through a hash map filled from a short table of rows, each
 * holding one colour and the ids that share it. The map is built on the first lookup and kept, so
 * later calls only search it. An id the map lacks takes the colour of the first row, so that row
 * must stay first.
 */
#include "battle/brick_explode_colour.h"

#include <initializer_list>
#include <unordered_map>

namespace BrickExplodeColour {
namespace {

struct Row {
  int r, g, b;
  std::initializer_list<std::string_view> bricks;
};

// The grass green comes first: it is also the colour of every id not listed.
const Row kRows[] = {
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

vel::Colour colourOf(const Row& row) { return vel::Colour::bytes(row.r, row.g, row.b, 255); }

// The keys are views of the string literals in kRows, which live as long as the program, so the
// map needs no copies of the ids.
const std::unordered_map<std::string_view, vel::Colour>& byBrick() {
  static const auto table = [] {
    std::unordered_map<std::string_view, vel::Colour> t;
    // emplace keeps an entry that is already there: an id listed in two rows would take the upper
    // row's colour.
    for (const Row& row : kRows)
      for (std::string_view id : row.bricks) t.emplace(id, colourOf(row));
    return t;
  }();
  return table;
}

}  // namespace

vel::Colour forBrick(std::string_view brickId) {
  auto it = byBrick().find(brickId);
  return it == byBrick().end() ? colourOf(kRows[0]) : it->second;
}

}  // namespace BrickExplodeColour
