// What our generated content holds, beyond the validator's rules: the locations' own
// bricks and monsters, and some of every kind of thing the battle can meet.
#include "playfield/standin_content.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "playfield/boss_parts.h"
#include "playfield/brick_colours.h"
#include "playfield/level_tables.h"
#include "playfield/standin_themes.h"

namespace {

using playfield::LayoutRecord;

// Built on the first call and then shared by the tests of this process; it is const, so no test
// can alter what another one reads.
const playfield::BattleContent& content() {
  static const playfield::BattleContent c = playfield::StandinContent::build();
  return c;
}

bool among(const std::vector<std::string_view>& ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Layout bricks and field bricks go into one set, so an id passes if it stands in either place.
TEST(StandinContent, EveryBrickIdOfTheColourTableStandsSomewhere) {
  std::set<std::string> used;
  for (const auto& l : content().layouts)
    for (const auto& b : l.bricks) used.insert(b.brickID);
  for (const auto& b : content().fieldBricks) used.insert(b.brickID);
  for (const auto& row : playfield::BrickColours::rows())
    for (auto id : row.brickIDs) EXPECT_TRUE(used.count(std::string(id))) << id;
}

TEST(StandinContent, ALocationsLevelsHoldItsOwnBricksAndMonsters) {
  for (const LayoutRecord& l : content().layouts) {
    SCOPED_TRACE(l.path);
    const auto& theme = playfield::StandinThemes::theme(l.location);
    // Makes sure the lookup did not answer with another location's theme, since the checks below
    // would then compare against the wrong lists.
    ASSERT_EQ(theme.location, l.location);
    // A brick must come from one of the theme's three lists. The christmastree and easterBasket
    // ids are accepted in every location.
    for (const auto& b : l.bricks)
      EXPECT_TRUE(among(theme.softBricks, b.brickID) || among(theme.hardBricks, b.brickID) ||
                  among(theme.gemBricks, b.brickID) || b.brickID == "christmastree" || b.brickID == "easterBasket")
          << b.brickID;
    // Besides the theme's own two lists, slimeMetal may appear anywhere.
    for (const auto& m : l.monsters)
      EXPECT_TRUE(among(theme.monsters, m.monsterID) || among(theme.bigMonsters, m.monsterID) || m.monsterID == "slimeMetal")
          << m.monsterID;
  }
}

TEST(StandinContent, TheFirstStageSuitsTheTutorialAndBossesStandOnBossLevels) {
  // Layout 1_0 has bricks to hit but no monsters; they must be present in 1_1 and 1_2.
  const auto* first = content().findLayout("Prefabs/Stage1Grass/1grass_1_0");
  EXPECT_FALSE(first->bricks.empty());
  EXPECT_TRUE(first->monsters.empty());
  EXPECT_FALSE(content().findLayout("Prefabs/Stage1Grass/1grass_1_1")->monsters.empty());
  EXPECT_FALSE(content().findLayout("Prefabs/Stage1Grass/1grass_1_2")->monsters.empty());
  std::map<std::string, int> bosses;
  for (const auto& l : content().layouts)
    for (const auto& b : l.bosses) ++bosses[b.family];
  // Indexing the map gives 0 for a family that was never placed, so a missing family fails here
  // just like a wrong count.
  for (const auto& f : playfield::BossParts::families()) EXPECT_EQ(bosses[std::string(f.name)], 4) << f.name;
  // These two layouts must hold slimeMetal alone, without a boss. The check for monsters comes
  // first because the loop would pass on an empty list.
  for (const char* path : {"Prefabs/DungeMetal/3metal_1_0", "Prefabs/DungeMetal/3metal_1_2"}) {
    const auto* metal = content().findLayout(path);
    EXPECT_TRUE(metal->bosses.empty());
    EXPECT_FALSE(metal->monsters.empty());
    for (const auto& m : metal->monsters) EXPECT_EQ(m.monsterID, "slimeMetal");
  }
}

TEST(StandinContent, SomeOfEveryShotWalkAndPad) {
  std::set<std::string> types, walks, pads;
  for (const auto& s : content().shots) types.insert(s.type);
  bool bigMonsters = false, dungeonMetal = false;
  for (const auto& l : content().layouts) {
    for (const auto& m : l.monsters) {
      walks.insert(m.movementType);
      // Big is judged by the collider, a radius above 0.3, and not by the monster's id.
      bigMonsters = bigMonsters || m.collider.radius > 0.3f;
      dungeonMetal = dungeonMetal || (m.monsterID == "slimeMetal" && l.location == "blaze");
    }
    for (const auto& d : l.dashPads) pads.insert(d.tag);
  }
  // The sets are compared whole, so a new shot type, walk or pad tag fails the test just as a lost
  // one does, and this list must be extended with it.
  EXPECT_EQ(types, (std::set<std::string>{"straight", "target", "left", "right", "wave"}));
  EXPECT_EQ(walks, (std::set<std::string>{"none", "leftright_small", "leftright_medium"}));
  EXPECT_EQ(pads, (std::set<std::string>{"dashUp", "dashDown"}));
  EXPECT_TRUE(bigMonsters);
  EXPECT_TRUE(dungeonMetal);
}

TEST(StandinContent, TheGeneratorIsDeterministic) {
  const auto a = playfield::StandinContent::files();
  const auto b = playfield::StandinContent::files();
  // The sizes must agree before the loop, which indexes both lists with the same i.
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(a[i].text == b[i].text) << a[i].name;
}

// The tier curve the content is balanced on rises with the tier and meets the reference
// heroes where they play.
TEST(StandinContent, TheTierCurve) {
  using playfield::StandinContent::heroDamageAt;
  using playfield::StandinContent::monsterAtkAt;
  using playfield::StandinContent::tierOf;
  EXPECT_EQ(heroDamageAt(1), 2);
  EXPECT_EQ(heroDamageAt(60), 25);
  EXPECT_EQ(heroDamageAt(140), 80);
  EXPECT_EQ(monsterAtkAt(5), 3);
  // Compares each whole step with the next, from 1 against 2 up to 139 against 140. Equal
  // neighbours are allowed, so the curves may stay flat for a while but never fall.
  for (float n = 1; n < 140; n += 1) {
    EXPECT_LE(heroDamageAt(n), heroDamageAt(n + 1));
    EXPECT_LE(monsterAtkAt(n), monsterAtkAt(n + 1));
  }
  EXPECT_EQ(tierOf("forest", 3), 23);
  EXPECT_EQ(tierOf("cave", 20), 140);
  // The tier depends on the location as well as the level: gaia 10 and metal 1 both give 60.
  EXPECT_EQ(tierOf("gaia", 10), 60);
  EXPECT_EQ(tierOf("metal", 1), 60);
}

}  // namespace
