// The chest or rare monster of a stage's last level: the placement rule by level,
// tutorial step, location, stage and draws, its overall chances over every draw, and the
// controller placing what it decides at the new layout's markers.
#include "battle/chest_placement.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_renderer.h"
#include "playfield/battle_content.h"
#include "playfield/content_builders.h"
#include "tests/battle/battle_scene_fixture.h"
#include "tests/battle/every_draw.h"
#include "tests/playfield/template_guard.h"

namespace {

using ChestPlacement::Chest;

// Names a chest for failure messages. The switch has no default, so compilers that warn about
// unhandled enum values can point at a newly added one; the last return serves values outside the
// enum.
const char* nameOf(Chest c) {
  switch (c) {
    case Chest::None: return "no chest";
    case Chest::Normal: return "normal";
    case Chest::Silver: return "silver";
    case Chest::Gold: return "gold";
  }
  return "";
}

// A row lists exactly the draws the rule must consume, so it checks when a second draw happens as
// well as what is placed. In the row names, a is the chest draw and b the rare monster draw.
TEST(ChestPlacement, WhatALevelGetsByItsLevelStageLocationAndDraws) {
  struct Case {
    const char* what;
    int32_t level;
    int32_t tutorialSeq;
    const char* location;
    int32_t stage;
    std::vector<int> draws;  // every draw the rule makes
    Chest chest;
    const char* rare;  // the monster placed, "" for none
  };
  // The chest draw a is made in each row, even where no chest is possible. The draw b follows only
  // on level 3 after a gave no chest, and not on stages 5, 10, 15 and 20 or on grassland 10.
  // Grassland 9 with 16, 30: 16 is just above the chest limit of 15, and 30 still brings the big
  // slime. On grassland 11 the limit for b is 20, so 21 brings nothing.
  const Case cases[] = {
      {"level 2 consumes one draw", 2, 5, "grassland", 9, {1}, Chest::None, ""},
      {"the tutorial battle gets nothing", 3, 1, "grassland", 1, {1}, Chest::None, ""},
      {"a = 12 on stage 20: silver", 3, 2, "desert", 20, {12}, Chest::Silver, ""},
      {"a = 12 elsewhere: normal", 3, 2, "desert", 7, {12}, Chest::Normal, ""},
      {"a = 5 on stage 20: gold", 3, 5, "cave", 20, {5}, Chest::Gold, ""},
      {"a = 16 on stage 20: neither, a boss stage", 3, 5, "cave", 20, {16}, Chest::None, ""},
      {"a = 16: no chest, then the rare draw", 3, 5, "cave", 7, {16, 99}, Chest::None, ""},
      {"a boss stage gets the ordinary chest chances", 3, 5, "snow", 5, {3}, Chest::Silver, ""},
      {"and never a rare monster", 3, 5, "snow", 15, {40}, Chest::None, ""},
      {"grassland 9 with b 30: the big slime", 3, 5, "grassland", 9, {16, 30}, Chest::None, "slimeBig"},
      {"grassland 11 with b 21: nothing", 3, 5, "grassland", 11, {16, 21}, Chest::None, ""},
      {"grassland 11 with b 20: the big bat", 3, 5, "grassland", 11, {16, 20}, Chest::None, "batBig"},
      {"grassland 10: no rare monster at all", 3, 5, "grassland", 10, {16}, Chest::None, ""},
      {"forest 11 with b 15: the big snake", 3, 5, "forest", 11, {16, 15}, Chest::None, "snakeBig"},
      {"forest 11 with b 16: nothing", 3, 5, "forest", 11, {16, 16}, Chest::None, ""},
      {"metal with b 40: the big metal slime, never a chest", 3, 5, "metal", 1, {1, 40}, Chest::None, "slimeBigMetal"},
      {"metal with b 41: nothing", 3, 5, "metal", 1, {1, 41}, Chest::None, ""},
      {"a stage outside 1..20: nothing", 3, 5, "river", 21, {1, 1}, Chest::None, ""},
      {"an unknown location: a chest may come", 3, 5, "moon", 3, {1}, Chest::Gold, ""},
      {"but no rare monster", 3, 5, "moon", 3, {50, 1}, Chest::None, ""},
      {"a weekday dungeon: no chest", 3, 5, "blaze", 3, {1, 1}, Chest::None, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vel::ScriptedDraws draws(c.draws);
    const ChestPlacement::Plan plan = ChestPlacement::decide(c.level, c.tutorialSeq, c.location, c.stage, draws);
    // Zero left over proves that the second draw was made where a row lists two values.
    EXPECT_EQ(draws.unused(), 0u);
    EXPECT_EQ(plan.chest, c.chest) << nameOf(plan.chest);
    // The rare entry is empty when no monster is planned, so it is tested before its id is read.
    EXPECT_EQ(plan.rare ? std::string(plan.rare->monsterID) : "", c.rare);
  }
}

TEST(ChestPlacement, OverallChancesOverEveryDraw) {
  struct Case {
    const char* location;
    int32_t stage;
    double chest;
    double rare;
  };
  // A rare monster needs a draw without a chest, which has a chance of 0.85. Grassland 9 then
  // gives 0.85 * 0.30 = 0.255, grassland 14 gives 0.85 * 0.20 = 0.17, and river 3 gives 0.85 *
  // 0.15 = 0.1275. Metal has no chests, so its 0.40 stays whole, and the boss stages 20 and 10
  // have no rare monster.
  const Case cases[] = {{"grassland", 9, 0.15, 0.255}, {"grassland", 14, 0.15, 0.17}, {"river", 3, 0.15, 0.1275},
                        {"cave", 19, 0.15, 0.1275},    {"metal", 1, 0, 0.40},         {"desert", 20, 0.15, 0},
                        {"forest", 10, 0.15, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.location) + " " + std::to_string(c.stage));
    const auto share = shares([&](vel::DrawSource& d) {
      // Level 3 with tutorial step 5 is the combination that can place something; level 2 or step
      // 1 would give nothing for any draw.
      const ChestPlacement::Plan plan = ChestPlacement::decide(3, 5, c.location, c.stage, d);
      EXPECT_FALSE(plan.chest != Chest::None && plan.rare) << "never both";
      // Reduces a plan to 1 for a chest, 2 for a rare monster and 0 for nothing.
      return plan.chest != Chest::None ? 1 : plan.rare ? 2 : 0;
    });
    // An outcome that did not occur has no entry in the map, so it is counted as 0 instead of
    // being looked up.
    EXPECT_NEAR(share.count(1) ? share.at(1) : 0, c.chest, 1e-9);
    EXPECT_NEAR(share.count(2) ? share.at(2) : 0, c.rare, 1e-9);
  }
}

TEST(ChestPlacement, StageTwentyFavoursGold) {
  // Calls the chest rule directly with one percent draw, so level, tutorial step and location play
  // no part in these shares.
  const auto gold = [](int32_t stage) {
    return shares([&](vel::DrawSource& d) { return ChestPlacement::chestFor(d.range(1, 101), stage); });
  };
  // Both stages give a chest in 15 of 100 draws; only the split differs. Stage 20 has 5 gold, 7
  // silver and 3 normal, stage 7 has 2, 6 and 7.
  const auto last = gold(20), other = gold(7);
  EXPECT_NEAR(last.at(Chest::Gold), 0.05, 1e-9);
  EXPECT_NEAR(last.at(Chest::Silver), 0.07, 1e-9);
  EXPECT_NEAR(last.at(Chest::Normal), 0.03, 1e-9);
  EXPECT_NEAR(other.at(Chest::Gold), 0.02, 1e-9);
  EXPECT_NEAR(other.at(Chest::Silver), 0.06, 1e-9);
  EXPECT_NEAR(other.at(Chest::Normal), 0.07, 1e-9);
}

// The controller placing on the real scene: layouts of our own for levels 2 and 3.
class Placement : public BattleSceneTest {
 protected:
  // Registers level index `index` of grassland stage 9 as a layout of one brick and these markers.
  void layout(int index, std::vector<std::pair<std::string, vel::Vec2>> markers) {
    const std::string path = playfield::LevelTables::layoutPath("grassland", 9, index);
    // The markers are captured by value, so the builder keeps its own copy and can run after
    // layout has returned.
    vel::registerTemplate(path, vel::makeTemplate(layoutName(path), [markers](vel::GameObject& root) {
                            root.setTag("stageLevel");
                            auto& brick = root.scene().createObject("stone", &root);
                            // This single brick is the base for the brick counts below: 1 when no
                            // chest was placed, 2 with a chest.
                            playfield::Builders::brick(brick, *playfield::battleContent().findBrickKind("stone"));
                            // Markers are created in the order given. The tests that expect the
                            // first chestPos or the second rareMonPos rely on it.
                            for (const auto& [tag, at] : markers) {
                              auto& m = root.scene().createObject(tag, &root);
                              m.setTag(tag);
                              m.transform().setLocalPosition({at.x, at.y, 0});
                            }
                          }));
  }
  // Levels 2 and 3 as play reaches them, with these draws for the two placements (each
  // level's cards are dealt after it, seven draws).
  void toLevelThree(std::vector<int> level2, std::vector<int> level3) {
    // The script must follow play order: level 2's placement, its seven card draws, level 3's
    // placement, its seven card draws. With {99} and {2} that makes 16 values, and one value too
    // few or too many would shift or leave over the rest.
    std::vector<int> values = std::move(level2);
    values.insert(values.end(), 7, 0);
    values.insert(values.end(), level3.begin(), level3.end());
    values.insert(values.end(), 7, 0);
    // Kept in a member because the manager holds only a pointer, and tests go on using the manager
    // after this method returns.
    draws_ = std::make_unique<vel::ScriptedDraws>(std::move(values));
    gm().draws = draws_.get();
    // The first pass builds level 2 from layout index 1, the second builds level 3 from index 2.
    for (int i = 0; i < 2; ++i) {
      clearLevel();
      gm().gameLevel += 1;
      gm().GenerateLevelNew();
    }
    EXPECT_EQ(draws_->unused(), 0u);
  }
  // Finds a live object at the top of the scene by name, or null. Destroyed objects can still be
  // listed, so they are skipped, and the parent test leaves out the parts of a layout. The scene
  // owns the result.
  vel::GameObject* placedRoot(std::string_view name) {
    for (const auto& o : scene().objects())
      if (!o->isDestroyed() && o->name() == name && o->parent() == nullptr) return o.get();
    return nullptr;
  }
  // Markers are set in local coordinates, so expected world positions are this origin plus the
  // marker's position.
  vel::Vec3 origin() { return gm().layoutOrigin; }
  std::unique_ptr<vel::ScriptedDraws> draws_;
};

TEST_F(Placement, AChestStandsAtTheChestMarkerWithItsPictureAndCountsAsABrick) {
  playfield::battleContent();
  TemplateRegistryGuard guard;
  layout(1, {{"rareMonPos", {1, 1}}});
  // Two chest markers at different x, so the position check can tell the first from the second.
  layout(2, {{"chestPos", {0.5f, 2}}, {"chestPos", {-1, 2}}, {"rareMonPos", {1, 1}}});
  GameManager& gm = load({.location = "grassland", .stage = 9});
  // On stage 9 a draw of 2 is the last one that gives gold. Since a chest came, no rare draw
  // follows and the script has none.
  toLevelThree({99}, {2});  // level 2's draw, then a gold chest
  vel::GameObject* chest = placedRoot("chestGold");
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->transform().position(), origin() + vel::Vec3(0.5f, 2, 0)) << "at the first chestPos";
  EXPECT_EQ(chest->getComponent<vel::SpriteRenderer>()->sprite->path, "Sprite/Battle/Chest/chestGoldGrassland");
  EXPECT_EQ(chest->tag(), "brick");
  // The layout's stone plus the chest.
  EXPECT_EQ(gm.numberOfBricks, 2);
  EXPECT_EQ(gm.chestPosition.get(), scene().findWithTag("chestPos"));
  EXPECT_FALSE(gm.isRareMonster);
  EXPECT_EQ(scene().countWithTag("monsterRare"), 0);
}

TEST_F(Placement, ARareMonsterStandsAtTheSecondRareMarkerOrTheOnlyOneWithItsPictureInThePopup) {
  // One, two and three markers separate the rule "the second, or the only one" from "the last
  // one": with three markers the last stands at x = 2, but the monster belongs at x = 1.
  for (int markers : {1, 2, 3}) {
    SCOPED_TRACE(markers);
    playfield::battleContent();
    TemplateRegistryGuard guard;
    // Level 2's markers lie at x = -2, so a monster placed by a marker left from the previous
    // level would fail the position check.
    layout(1, {{"rareMonPos", {-2, 0}}, {"rareMonPos", {-2, 0.5f}}});
    std::vector<std::pair<std::string, vel::Vec2>> marks = {{"chestPos", {0, 2}}};
    // Marker number i stands at x = i, which makes the expected x readable as an index: 1 is the
    // second marker, 0 the first.
    for (int i = 0; i < markers; ++i) marks.push_back({"rareMonPos", {static_cast<float>(i), 1}});
    layout(2, marks);
    GameManager& gm = load({.location = "grassland", .stage = 9});
    toLevelThree({99}, {50, 30});  // no chest, the big slime
    vel::GameObject* rare = placedRoot("slimeBig");
    ASSERT_NE(rare, nullptr);
    EXPECT_EQ(rare->tag(), "monsterRare");
    EXPECT_EQ(rare->transform().position(), origin() + vel::Vec3(markers >= 2 ? 1.0f : 0.0f, 1, 0));
    EXPECT_TRUE(gm.isRareMonster);
    EXPECT_EQ(gm.imageRareMonster->getComponent<vel::Image>()->sprite->path, "Sprite/Battle/Rare/slimeBigImage");
    EXPECT_EQ(placedRoot("chestNormal"), nullptr);
    EXPECT_EQ(gm.numberOfBricks, 1) << "a rare monster is no brick";
    // The picture is already set by the placement; the popup is checked only after this call.
    gm.LoadLevelNew();
    EXPECT_TRUE(shown("popupRareMonster"));
  }
}

TEST_F(Placement, ALayoutWithoutItsMarkerPlacesNothingAndSaysSoAndTheOldLayoutsAreNeverUsed) {
  struct Case {
    const char* what;
    std::vector<int> draws;
    const char* logged;
  };
  // The draws do ask for something: 1 is a gold chest, and 50 followed by 1 is no chest but the
  // big slime. Only the missing marker keeps them out.
  const Case cases[] = {{"a chest with no chestPos", {1}, "has no chestPos"},
                        {"a rare monster with no rareMonPos", {50, 1}, "has no rareMonPos"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    playfield::battleContent();
    TemplateRegistryGuard guard;
    // Level 2 has all the markers that level 3 lacks, so falling back to the previous layout would
    // place an object and fail the checks below.
    layout(1, {{"chestPos", {0, 2}}, {"rareMonPos", {1, 1}}, {"rareMonPos", {1, 2}}});
    layout(2, {});
    GameManager& gm = load({.location = "grassland", .stage = 9});
    // Started after load, so the messages found in it come from reaching level 3.
    vel::LogCapture log;
    toLevelThree({99}, c.draws);
    EXPECT_TRUE(log.contains(c.logged));
    EXPECT_EQ(placedRoot("chestGold"), nullptr);
    EXPECT_EQ(placedRoot("slimeBig"), nullptr);
    EXPECT_FALSE(gm.isRareMonster);
    // Only the layout's stone counts; a chest that could not be placed must not raise the number,
    // or the level would wait for a brick that does not exist.
    EXPECT_EQ(gm.numberOfBricks, 1);
  }
}

}  // namespace
