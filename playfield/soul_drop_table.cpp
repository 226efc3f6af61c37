/*
 * Maps monster ids to soul ids through one hand-written table. rows() builds the table on its
 * first call and hands out the same one afterwards, and soulOf() searches it from the top.
 * idsWithoutSoul() is a separate list that soulOf() does not read, so the two lists must be kept
 * in step by hand when a monster is added.
 */
#include "playfield/soul_drop_table.h"

namespace playfield::SoulDropTable {

const std::vector<Row>& rows() {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid. The views point at string literals, which live as long. Soul ids have gaps, for
  // example from 17 to 22, so a row must be found by its soulID and not by its position.
  static const std::vector<Row> table = {
      {8, "Slime Soul", {"slime"}},
      {9, "Wolf Soul", {"wolf"}},
      {10, "Bat Soul", {"bat"}},
      {11, "Golem Core Soul", {"golemArm"}},
      {12, "Golem Armor Soul", {"golemBody"}},
      {13, "Mushroom Soul", {"mushroom"}},
      {14, "Snake Soul", {"snake"}},
      {15, "Rafflesia Root Soul", {"raflesiaRoot"}},
      {16, "Rafflesia Armor Soul", {"raflesiaBody", "raflesiaFlower"}},
      {17, "Big Slime Soul", {"slimeBig"}},
      {22, "Big Bat Soul", {"batBig"}},
      {25, "Big Mushroom Soul", {"mushroomBig"}},
      {26, "Cobra Soul", {"snakeBig"}},
      {27, "Bird Soul", {"bird"}},
      {44, "Fish Soul", {"fish"}},
      {45, "Crab Soul", {"crab"}},
      {46, "Big Fish Soul", {"fishBig"}},
      {47, "Big Crab Soul", {"crabBig"}},
      {48, "Toad Soul", {"frog"}},
      {49, "Nessie Soul", {"nessieBody", "nessieTail"}},
      {50, "Nessie Claw Soul", {"nessieHand"}},
      {51, "Blaze Dragon Soul", {"blazeHead", "blazeClaw", "blazeBody"}},
      {52, "Blaze Wing Soul", {"blazeWing"}},
      {53, "Bolt Dragon Soul", {"boltHead", "boltBody", "boltClaw"}},
      {54, "Bolt Wing Soul", {"boltWing"}},
      {61, "Worm Soul", {"worm"}},
      {62, "Scorpion Soul", {"scorpio"}},
      {63, "Big Worm Soul", {"wormBig"}},
      {64, "Big Scorpion Soul", {"scorpioBig"}},
      {65, "Spider Soul", {"spider"}},
      {66, "Basilisk Soul", {"basiliskHead", "basiliskTail"}},
      {67, "Basilisk Sickle Soul", {"basiliskSickle"}},
      {74, "Seal Soul", {"seal"}},
      {75, "Polar Soul", {"polar"}},
      {76, "Walrus Soul", {"walrus"}},
      {77, "Big Polar Soul", {"polarBig"}},
      {78, "Penguin Soul", {"penguin"}},
      {79, "Yeti Soul", {"yetiHead", "yetiBody"}},
      {80, "Yeti Arms Soul", {"yetiHand"}},
      {91, "Ghost Soul", {"ghost"}},
      {92, "Skull Soul", {"skull"}},
      {93, "Big Ghost Soul", {"ghostBig"}},
      {94, "Big Skull Soul", {"skullBig"}},
      {95, "Owl Soul", {"owl"}},
      {96, "Terror Soul", {"terrorHead", "terrorBody"}},
      {97, "Terror Arms Soul", {"terrorHand"}},
      {102, "Gaia Soul", {"gaiaHead", "gaiaBody", "gaiaClaw"}},
      {103, "Gaia Wing Soul", {"gaiaWing"}},
      {104, "Leviathan Soul", {"leviHead", "leviBody", "leviClaw"}},
      {105, "Leviathan Fin Soul", {"leviWing"}},
      {112, "Mole Soul", {"mole"}},
      {113, "Mandrake Soul", {"mandrake"}},
      {114, "Big Mole Soul", {"moleBig"}},
      {115, "Big Mandrake Soul", {"mandrakeBig"}},
      {116, "Hedgehog Soul", {"hedgehog"}},
      {117, "Cyclop Soul", {"cyclopBody"}},
      {118, "Cyclop Stone Soul", {"cyclopLeg"}},
      {122, "Halloween Hat Soul", {"halloweenpumpkin"}},
      {130, "Chinese Tiger Soul", {"chineseTiger"}},
  };
  return table;
}

// An id gets no soul because rows() lacks it, not because it is listed here: soulOf("slimeRed")
// runs through the whole table and returns nullopt.
const std::vector<std::string_view>& idsWithoutSoul() {
  static const std::vector<std::string_view> ids = {
      "slimeMetal",     "slimeBigMetal",   "cyclopHand",     "yetiWood",           "slimeRed",
      "slimeBigRed",    "batRed",          "batBigRed",      "elementalRed",       "elementalBigRed",
      "slimeYellow",    "slimeYellowBig",  "snakeYellow",    "snakeYellowBig",     "elementalYellow",
      "elementalYellowBig", "slimeBlue",   "slimeBigBlue",   "fishBlue",           "fishBigBlue",
      "elementalBlue",  "elementalBlueBig", "slimeGreen",    "slimeBigGreen",      "mushroomGreen",
      "mushroomBigGreen", "elementalGreen", "elementalGreenBig"};
  return ids;
}

// The match is exact and case-sensitive, and the first row holding the id wins, so a second row
// with the same id would have no effect. "raflesiaFlower" is the second id of its row and gives
// 16.
std::optional<std::int32_t> soulOf(std::string_view id) {
  for (const Row& row : rows())
    for (auto m : row.monsterIDs)
      if (m == id) return row.soulID;
  // An unknown id ends here too, so a misspelt one looks the same as a monster without a soul.
  return std::nullopt;
}

}  // namespace playfield::SoulDropTable
