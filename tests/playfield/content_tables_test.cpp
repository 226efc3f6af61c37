// The Parts' per-monster and per-brick tables that the content is built and checked on.
#include <gtest/gtest.h>

#include <set>

#include "data/item_catalog.h"
#include "playfield/boss_parts.h"
#include "playfield/brick_colours.h"
#include "playfield/content_sprites.h"
#include "playfield/monster_attack_pattern.h"
#include "playfield/patrol.h"
#include "playfield/rare_monster_table.h"
#include "playfield/shot_motion.h"
#include "playfield/soul_drop_table.h"

namespace {

namespace Pattern = playfield::MonsterAttackPattern;
using Pattern::ShotTemplate;
using Pattern::Volley;

// Both the row and the volley are checked because neither fixes the other. Row 3 (basiliskHead)
// and row 7 (slime) give the same volley, one Slow shot, so a wrong row would not show there. Row
// 5 gives one Special shot to blazeBody but two to boltBody, so a right row is not enough either.
TEST(MonsterAttackPattern, MainVolleyByTheFirstRowThatNamesTheId) {
  struct Case {
    const char* id;
    int row;
    // Compared as a whole: template, number of shots and both flags. The {} of yetiBody stands for
    // a volley left at its default values.
    Volley volley;
  } cases[] = {
      {"yetiBody", 1, {}},
      {"slimeBigMetal", 2, {ShotTemplate::Normal, 1, false, false}},
      {"basiliskHead", 3, {ShotTemplate::Slow, 1, false, false}},
      {"mushroomBig", 4, {ShotTemplate::Slow, 2, true, false}},
      {"leviClaw", 4, {ShotTemplate::Slow, 2, true, false}},
      {"blazeBody", 5, {ShotTemplate::Special, 1, false, true}},
      {"gaiaBody", 5, {ShotTemplate::Special, 1, false, true}},
      {"boltBody", 5, {ShotTemplate::Special, 2, true, true}},
      {"leviBody", 5, {ShotTemplate::Special, 2, true, true}},
      {"halloweenpumpkin", 6, {ShotTemplate::Slow, 3, true, false}},
      {"terrorHand", 6, {ShotTemplate::Slow, 3, true, false}},
      {"terrorHead", 7, {ShotTemplate::Slow, 1, false, false}},
      {"slime", 7, {ShotTemplate::Slow, 1, false, false}},
      {"dragon", 7, {ShotTemplate::Slow, 1, false, false}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Pattern::row(c.id), c.row) << c.id;
    EXPECT_EQ(Pattern::mainVolley(c.id), c.volley) << c.id;
  }
}

// The delay is asked by id, location and stage, the volley by id alone, so the two can disagree.
// yetiHead in snow has a volley of 3 at stage 15 but no delay, and gets 0.5 at stage 20.
// halloweenpumpkin has a delay of 0.5 and a volley of 0 shots. The place counts too: slime has a
// delay in the graveyard at stage 2 but none in snow at stage 19.
TEST(MonsterAttackPattern, FollowUpsByIdAndPlace) {
  struct Case {
    const char* id;
    const char* location;
    int stage;
    // nullopt means that no follow-up is due, which is not the same as a delay of 0.
    std::optional<double> delay;
    int shots;  // of the follow-up volley
  } cases[] = {
      {"basiliskHead", "desert", 5, 0.5, 1},
      {"cyclopBody", "cave", 20, 0.5, 2},
      {"mushroomBig", "graveyard", 1, std::nullopt, 0},  // row 4 follows up for cyclopBody only
      {"blazeBody", "blaze", 5, 0.3, 1},
      {"boltBody", "bolt", 5, std::nullopt, 0},
      {"yetiHead", "snow", 15, std::nullopt, 3},
      {"yetiHead", "snow", 20, 0.5, 3},
      {"halloweenpumpkin", "graveyard", 3, 0.5, 0},  // a call that fires nothing
      {"yetiHand", "snow", 20, 0.5, 1},
      {"terrorHead", "graveyard", 20, 0.5, 1},
      {"slime", "graveyard", 2, 0.5, 0},
      {"slime", "snow", 19, std::nullopt, 0},
      {"cyclopLeg", "grassland", 1, 0.5, 1},
      {"cyclopHand", "forest", 4, 0.5, 1},
      {"yetiBody", "snow", 20, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Pattern::followUpDelay(c.id, c.location, c.stage), c.delay) << c.id << " " << c.location << c.stage;
    EXPECT_EQ(Pattern::followUpVolley(c.id).shots, c.shots) << c.id;
  }
  // The loop compares the number of shots only, so this line pins the template and the flags for
  // one id. The result equals the main volley of blazeBody in the test above.
  EXPECT_EQ(Pattern::followUpVolley("blazeBody"), (Volley{ShotTemplate::Special, 1, false, true}));
}

// An id may belong to one family only, since familyOf has a single answer per id. The set gathers
// ids across the families, so it catches a repeat between two of them as well as within one.
TEST(BossParts, ThirtySevenPartsInElevenFamilies) {
  std::set<std::string_view> parts;
  for (const auto& f : playfield::BossParts::families())
    for (auto id : f.parts) {
      // insert returns false in second when the id is already in the set, and the failure then
      // prints the id.
      EXPECT_TRUE(parts.insert(id).second) << id;
      // This compares addresses, not contents: families() and familyOf have to refer to the same
      // stored objects, and a copy with equal values would fail.
      EXPECT_EQ(playfield::BossParts::familyOf(id), &f);
    }
  EXPECT_EQ(parts.size(), 37u);
  EXPECT_EQ(playfield::BossParts::families().size(), 11u);
  EXPECT_FALSE(playfield::BossParts::isBossPart("slimeBig"));
  // The location key and the family name are different words here: snow leads to yeti and
  // leviathan to levi.
  EXPECT_EQ(playfield::BossParts::familyOfLocation("snow")->name, "yeti");
  EXPECT_EQ(playfield::BossParts::familyOfLocation("leviathan")->name, "levi");
}

// The same part can end differently by cause, so both causes are asked for each id. terrorBody
// ends the world boss when hit but is merely removed by a burn, while nessieBody has an ending of
// its own for either cause.
TEST(BossParts, EndingsByIdAndCause) {
  using playfield::BossParts::DeathCause;
  using playfield::BossParts::Ending;
  struct Case {
    const char* id;
    Ending hit, burn;
  } cases[] = {
      {"golemBody", Ending::WorldBossEnd, Ending::WorldBossEnd},
      {"raflesiaFlower", Ending::WorldBossEnd, Ending::WorldBossEnd},
      {"yetiHand", Ending::WorldBossEnd, Ending::WorldBossEnd},
      {"terrorBody", Ending::WorldBossEnd, Ending::Removed},
      {"nessieBody", Ending::NessieEnd, Ending::NessieEnd},
      {"gaiaHead", Ending::DungeonBossEnd, Ending::DungeonBossEnd},
      {"blazeBody", Ending::DungeonBossEnd, Ending::DungeonBossEnd},
      {"blazeHead", Ending::DungeonBossEnd, Ending::Removed},
      {"leviBody", Ending::DungeonBossEnd, Ending::Removed},
      {"boltWing", Ending::Disabled, Ending::Removed},
      {"gaiaClaw", Ending::Disabled, Ending::Removed},
      {"golemArm", Ending::Removed, Ending::Removed},
      {"yetiWood", Ending::Removed, Ending::Removed},
      {"slime", Ending::Removed, Ending::Removed},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(playfield::BossParts::ending(c.id, DeathCause::Hit), c.hit) << c.id;
    EXPECT_EQ(playfield::BossParts::ending(c.id, DeathCause::Burn), c.burn) << c.id;
  }
  // Every boss has a part whose death ends it whether by a hit or by a burn tick.
  for (const auto& f : playfield::BossParts::families()) {
    // Both causes must hold for one and the same part. A family where one part ends the boss by a
    // hit and another by a burn would leave this false.
    bool both = false;
    for (auto id : f.parts)
      both = both || (playfield::BossParts::endsBoss(id, DeathCause::Hit) && playfield::BossParts::endsBoss(id, DeathCause::Burn));
    EXPECT_TRUE(both) << f.name;
  }
}

// The table is checked against the item catalogue, so a soul renamed or renumbered on one side
// only fails here. The 59 rows hold 72 monster ids between them, which means that some rows serve
// several monsters.
TEST(SoulDropTable, EveryRowIsACatalogueSoulOfThatName) {
  // Shared by all rows, so that a monster listed under two souls is caught: soulOf can give just
  // one soul for an id.
  std::set<std::string_view> ids;
  for (const auto& row : playfield::SoulDropTable::rows()) {
    const Item* item = ItemCatalog::find(row.soulID);
    // ASSERT rather than EXPECT, because the next lines dereference item. An unknown soulID ends
    // the test here with its number instead of crashing it.
    ASSERT_NE(item, nullptr) << row.soulID;
    EXPECT_EQ(item->type, "soul") << row.soulID;
    EXPECT_EQ(item->name, row.soulName) << row.soulID;
    for (auto id : row.monsterIDs) EXPECT_TRUE(ids.insert(id).second) << id;
  }
  EXPECT_EQ(ids.size(), 72u);
  EXPECT_EQ(playfield::SoulDropTable::rows().size(), 59u);
  EXPECT_EQ(playfield::SoulDropTable::soulOf("blazeWing"), 52);
  EXPECT_EQ(playfield::SoulDropTable::soulOf("raflesiaFlower"), 16);
  // For a monster without a soul the result of soulOf has to test as false. An id that is in this
  // list and in a row as well would fail.
  for (auto id : playfield::SoulDropTable::idsWithoutSoul()) EXPECT_FALSE(playfield::SoulDropTable::soulOf(id)) << id;
}

// grass, christmastree, chestGold, the empty id and Grass with a capital are all expected to give
// 108, 170, 119. A change to that colour therefore touches five cases at once. gemSnow and
// christmasbox share another one, 65, 106, 162.
TEST(BrickColours, OneSamplePerRowAndTheDefault) {
  struct Case {
    const char* id;
    int r, g, b;
  } cases[] = {{"grass", 108, 170, 119},     {"easterEgg2", 85, 111, 99}, {"gemCave", 190, 150, 94},
               {"stoneForest", 112, 104, 120}, {"lotusFlower", 149, 67, 70}, {"leviBubble", 78, 95, 146},
               {"caveMushroom", 65, 57, 116}, {"leviCorral", 133, 48, 48},  {"gemSnow", 65, 106, 162},
               {"christmasbox", 65, 106, 162}, {"christmastree", 108, 170, 119}, {"chestGold", 108, 170, 119},
               {"", 108, 170, 119},          {"Grass", 108, 170, 119}};
  for (const auto& c : cases)
    EXPECT_EQ(playfield::BrickColours::explodeColour(c.id), vel::Colour::bytes(c.r, c.g, c.b)) << c.id;
}

// Stages 9 and 11 of grassland lie on either side of a band change: slimeBig with bound 30 before
// it, batBig with bound 20 after it. The location matters within a band too, as forest at stage 11
// gives snakeBig.
TEST(RareMonsterTable, RowsByLocationAndStageBand) {
  using playfield::RareMonsterTable::rowFor;
  EXPECT_EQ(rowFor("grassland", 9)->monsterID, "slimeBig");
  EXPECT_EQ(rowFor("grassland", 9)->bound, 30);
  EXPECT_EQ(rowFor("grassland", 11)->monsterID, "batBig");
  EXPECT_EQ(rowFor("grassland", 11)->bound, 20);
  EXPECT_EQ(rowFor("forest", 11)->monsterID, "snakeBig");
  EXPECT_EQ(rowFor("snow", 3)->monsterID, "walrus");
  EXPECT_EQ(rowFor("metal", 1)->templateField, "metalSlimeBig");
  EXPECT_EQ(rowFor("metal", 1)->bound, 40);
  // A null row is the answer for a stage without a rare monster: the boss stages, stage 0, metal
  // beyond its first stage, and a location such as blaze. Callers have to test for it before
  // reading a field.
  for (int boss : {5, 10, 15, 20}) EXPECT_EQ(rowFor("cave", boss), nullptr) << boss;
  EXPECT_EQ(rowFor("cave", 0), nullptr);
  EXPECT_EQ(rowFor("metal", 2), nullptr);
  EXPECT_EQ(rowFor("blaze", 3), nullptr);
}

// The sideways step has three sizes by distance, and its sign is opposite to that of the distance,
// so it closes the gap. Beyond 1 it is 0.03, above 0.4 and up to 1 it is 0.015, from there down to
// 0 it is 0.005, and at exactly 0 there is none.
TEST(ShotMotion, TargetStepByDistanceFromThePaddle) {
  // The pairs sit on both sides of each limit, because the limit itself belongs to the nearer
  // band: 1 gives -0.015 but 1.01 gives -0.03, and 0.4 gives -0.005 but 0.41 gives -0.015.
  const std::pair<float, float> cases[] = {{1.01f, -0.03f}, {1, -0.015f},   {0.41f, -0.015f}, {0.4f, -0.005f},
                                           {0.01f, -0.005f}, {0, 0},        {-0.4f, 0.005f},  {-0.41f, 0.015f},
                                           {-1, 0.015f},    {-1.01f, 0.03f}};
  for (auto [d, v] : cases) EXPECT_EQ(playfield::ShotMotion::targetXSpeed(d), v) << d;
  // From (1, 2) each kind sinks by the 0.05 passed in, to y 1.95. left also moves x by 0.02 to
  // 0.98, target adds the given 0.03, and straight ignores that same 0.03 and keeps x at 1.
  EXPECT_EQ(playfield::ShotMotion::stepFrame("left", {1, 2}, 0.05f, 0), (vel::Vec2{0.98f, 1.95f}));
  EXPECT_EQ(playfield::ShotMotion::stepFrame("target", {1, 2}, 0.05f, 0.03f), (vel::Vec2{1.03f, 1.95f}));
  EXPECT_EQ(playfield::ShotMotion::stepFrame("straight", {1, 2}, 0.05f, 0.03f), (vel::Vec2{1, 1.95f}));
  EXPECT_EQ(playfield::patrolOf("leftright_medium")->halfWidth, 0.5f);
  EXPECT_FALSE(playfield::patrolOf("none"));
}

TEST(ContentSprites, TheControllersPictureLists) {
  const auto& attacks = playfield::ContentSprites::monsterAttackSprites();
  std::set<std::string> fields;
  // Field names have to be unique, and the size check below then counts distinct fields.
  for (const auto& s : attacks) EXPECT_TRUE(fields.insert(s.field).second) << s.field;
  EXPECT_EQ(attacks.size(), 74u);
  for (const char* f : {"monsterAttackWolf", "monsterAttackSlimeBigRed", "monsterAttackLeviFire",
                        "monsterAttackSlimeMetalBig", "monsterAttackHalloween", "monsterAttackGaiaClaw"})
    EXPECT_TRUE(fields.count(f)) << f;
  EXPECT_EQ(playfield::ContentSprites::hpBarSprites().size(), 9u);
  EXPECT_EQ(playfield::ContentSprites::chestPictures().size(), 21u);
  // This makes the order part of the contract: a picture appended after chestGoldCave fails here
  // as well as in the count.
  EXPECT_EQ(playfield::ContentSprites::chestPictures().back().field, "chestGoldCave");
  EXPECT_EQ(playfield::ContentSprites::rarePictures().size(), 15u);
  // Slots count from 0 while the names count from 1, so slot 1 of set 0 is terrain2Grass.
  EXPECT_EQ(playfield::ContentSprites::terrainSprite(0, 1), "Sprite/Battle/Terrain/terrain2Grass");
}

}  // namespace
