// Bricks in the real battle: the Christmas tree with its HP bar and gift boxes, a brick
// burning with a "fire" card, and the chest or rare monster of a stage's last level,
// with the chest broken into the inventory.
#include <algorithm>
#include <functional>

#include "data/item_catalog.h"
#include "data/save_files.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animator.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_renderer.h"
#include "playfield/brick_script.h"
#include "tests/battle/battle_scene_fixture.h"

namespace {

using playfield::BrickScript;

class BattleBricks : public BattleSceneTest {
 protected:
  // Sends the ball straight up into a brick from just below it and waits for the hit
  // (the brick's hit points change or it is destroyed).
  void steerInto(const vel::GameObject& target) {
    GameManager& g = gm();
    playfield::BallScript& ball = *g.ballScript.get();
    const vel::ObjectRef alive(&target);
    const int32_t before = target.getComponent<BrickScript>()->hitsToBreak;
    const vel::Vec3 at = target.transform().position();
    ball.inPlay = true;
    ball.speed = g.speed;
    ball.transform().setPosition({at.x, at.y - 0.45f, 0});
    ball.rb->setVelocity({0, 7});
    for (int i = 0; i < 50; ++i) {
      frames(1);
      if (!alive || alive->getComponent<BrickScript>()->hitsToBreak != before) return;
    }
    ADD_FAILURE() << "the ball never reached " << target.name();
  }
  // The ball back on the paddle, out of the way.
  void restTheBall() {
    gm().setAllBallinPlay();
    frames(1);
  }
  vel::GameObject* root(std::string_view name) {
    for (const auto& o : scene().objects())
      if (!o->isDestroyed() && o->name() == name && o->parent() == nullptr) return o.get();
    return nullptr;
  }
  // Levels 2 and 3 as play reaches them (every brick and monster broken, the level change).
  void toLevelThree() {
    for (int level = 2; level <= 3; ++level) {
      clearLevel();
      beginLevelChange();
      seconds(2);
    }
  }
};

TEST_F(BattleBricks, TheTreeTakesOneAHitShowsItsBarAndDropsBoxesThatBreakForAnEventDrop) {
  GameManager& g = load({.location = "christmas"});
  seconds(2);
  ASSERT_EQ(g.phase(), BattlePhase::Playing);
  vel::GameObject& tree = *scene().find("christmastree");
  auto& script = *tree.getComponent<BrickScript>();
  vel::GameObject& bar = *tree.children().front();
  EXPECT_FALSE(bar.activeSelf());

  steerInto(tree);
  EXPECT_EQ(script.hitsToBreak, 19) << "1 from the ball's hit";
  EXPECT_TRUE(bar.activeSelf());
  EXPECT_EQ(bar.getComponent<vel::SpriteRenderer>()->sprite, g.hpBar100);
  restTheBall();
  seconds(2);
  EXPECT_FALSE(bar.activeSelf()) << "hidden 2 s after the hit";

  script.hitsToBreak = 16;
  steerInto(tree);
  restTheBall();
  vel::GameObject* box = root("christmasbox");
  ASSERT_NE(box, nullptr) << "a box at 15 hits left";
  EXPECT_EQ(box->transform().position(), scene().findWithTag("eventObjectPos")->transform().position());
  EXPECT_EQ(box->tag(), "brick");

  const int32_t bricks = scene().countWithTag("brick");
  while (root("christmasbox")) steerInto(*root("christmasbox"));
  restTheBall();
  EXPECT_EQ(scene().countWithTag("brick"), bricks - 1);
  int drops = 0;
  for (const char* pickup : {"dropEventGold", "dropEventGem", "dropEventItem"}) drops += root(pickup) != nullptr;
  EXPECT_EQ(drops, 1) << "one event drop";
  EXPECT_NE(root("smoke"), nullptr);
}

TEST_F(BattleBricks, AHitBrickBurnsFourTicksOfTheStageDamageWithAFireCard) {
  GameManager& g = load({.location = "forest", .stage = 6});
  seconds(3.1);
  startPlay();
  g.ability1 = "fire";
  // The lowest brick of the layout, which the ball reaches from below.
  vel::GameObject* lowest = nullptr;
  for (vel::GameObject* b : scene().findGameObjectsWithTag("brick"))
    if (!lowest || b->transform().position().y < lowest->transform().position().y) lowest = b;
  ASSERT_NE(lowest, nullptr);
  auto& brick = *lowest->getComponent<BrickScript>();
  brick.hitsToBreak = 20;
  steerInto(*lowest);
  restTheBall();
  const int32_t hit = brick.hitsToBreak;
  EXPECT_LT(hit, 20);
  EXPECT_EQ(lowest->children().size(), 1u) << "on fire";
  std::vector<int32_t> left;
  int32_t last = brick.hitsToBreak;
  for (int f = 0; f < 12 * 50; ++f) {
    frames(1);
    if (brick.hitsToBreak != last) left.push_back(brick.hitsToBreak);
    last = brick.hitsToBreak;
  }
  EXPECT_EQ(left, (std::vector<int32_t>{hit - 2, hit - 4, hit - 6, hit - 8}));
  EXPECT_TRUE(lowest->children().empty()) << "the flames are gone";
}

struct LevelThree {
  std::string chest;  // the chest placed, if one was
  std::string rare;   // the rare monster placed, if one was
};

class LevelThreePlacement : public BattleBricks {
 protected:
  LevelThree levelThree(uint64_t seed, const char* location, int32_t stage) {
    vel::seedRandom(seed);
    load({.location = location, .stage = stage});
    toLevelThree();
    LevelThree what;
    for (const char* chest : {"chestNormal", "chestSilver", "chestGold"})
      if (root(chest)) what.chest = chest;
    if (vel::GameObject* rare = scene().findWithTag("monsterRare")) what.rare = rare->name();
    return what;
  }
  // The first seed whose level 3 of desert stage 4 holds what `wanted` asks for.
  bool seedWith(const std::function<bool(const LevelThree&)>& wanted) {
    for (uint64_t seed = 1; seed <= 60; ++seed)
      if (wanted(levelThree(seed, "desert", 4))) return true;
    return false;
  }
};

TEST_F(LevelThreePlacement, NeverBothAChestAndARareMonsterAndMetalNeverAChest) {
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    const LevelThree world = levelThree(seed, "cave", 7);
    EXPECT_FALSE(!world.chest.empty() && !world.rare.empty());
    const LevelThree metal = levelThree(seed, "metal", 1);
    EXPECT_EQ(metal.chest, "");
  }
}

TEST_F(LevelThreePlacement, AChestHoldsTheLevelOpenAndBreaksIntoTheInventoryWithItsGradeShown) {
  ASSERT_TRUE(seedWith([](const LevelThree& l) { return !l.chest.empty(); }));
  GameManager& g = gm();
  startPlay();
  vel::GameObject* chest = nullptr;
  for (const char* kind : {"chestNormal", "chestSilver", "chestGold"})
    if (root(kind)) chest = root(kind);
  ASSERT_NE(chest, nullptr);
  const std::string kind = chest->name();
  EXPECT_EQ(chest->transform().position(), g.chestPosition->transform().position());
  EXPECT_EQ(chest->getComponent<vel::SpriteRenderer>()->sprite->path, "Sprite/Battle/Chest/" + kind + "Desert");
  EXPECT_EQ(g.numberOfBricks, scene().countWithTag("brick"));
  // Every other brick and monster broken, the chest still holds the level open.
  for (const char* tag : {"brick", "monster"})
    for (vel::GameObject* o : scene().findGameObjectsWithTag(tag))
      if (o != chest) scene().destroy(*o);
  frames(1);
  EXPECT_EQ(scene().countWithTag("brick"), 1);

  const std::size_t owned = SaveSystem::LoadItemOwn().itemOwn.size();
  for (int32_t earlier : {10, 11, 12, 13}) g.updateGetItemID(earlier);  // four finds before it
  chest->getComponent<BrickScript>()->hitsToBreak = 1;
  steerInto(*chest);
  restTheBall();
  EXPECT_EQ(scene().countWithTag("brick"), 0);
  const ItemData items = SaveSystem::LoadItemOwn();
  ASSERT_EQ(items.itemOwn.size(), owned + 1);
  const int32_t found = items.itemOwn.back().itemId;
  EXPECT_EQ(g.resultSlots(), (ResultSlots::Slots{11, 12, 13, found})) << "the oldest find leaves";
  vel::GameObject* display = root("chestDisplay");
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(std::to_string(display->getComponent<vel::Animator>()->getInteger("grade")),
            ItemCatalog::find(found)->grade);
  seconds(3);
  EXPECT_EQ(root("chestDisplay"), nullptr) << "shown for 3 s";
  lose();
  seconds(1);
  ASSERT_TRUE(g.gameOver);
  EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.back().itemId, found) << "still owned after the loss";
}

TEST_F(LevelThreePlacement, ARareMonsterIsAnnouncedWithItsPictureAndDoesNotHoldTheLevelOpen) {
  std::string rare;
  ASSERT_TRUE(seedWith([&](const LevelThree& l) {
    rare = l.rare;
    return !l.rare.empty();
  }));
  GameManager& g = gm();
  EXPECT_EQ(rare, "wormBig");
  EXPECT_TRUE(g.isRareMonster);
  EXPECT_TRUE(shown("popupRareMonster"));
  EXPECT_EQ(g.imageRareMonster->getComponent<vel::Image>()->sprite->path, "Sprite/Battle/Rare/wormBigImage");
  EXPECT_EQ(root(rare)->transform().position(), g.rarePosition->transform().position());
  seconds(4);  // the cards
  startPlay();
  clearLevel();
  g.UpdateNumberOfBricks();  // the last brick's level-clear request
  seconds(3);
  EXPECT_NE(root(rare), nullptr) << "alive";
  EXPECT_TRUE(g.gameOver);
  EXPECT_TRUE(g.won()) << "the stage ends with the rare monster alive";
}

}  // namespace
