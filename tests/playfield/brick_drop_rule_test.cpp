// What destroying a brick pays and drops, by destroyer and brick kind: the draws in their
// order, the controller's calls, the objects left behind and how long they stay, the
// event-box count kept in the preferences, "Brick Regeneration" and its pity counter,
// and a brick paid only once.
#include "playfield/brick_drop_rule.h"

#include "data/pref_keys.h"
#include "data/save_files.h"
#include "engine/render/particles.h"
#include "playfield/ball_skills.h"
#include "tests/playfield/ball_field.h"

namespace {

using playfield::BrickDestroyer;
using DropRule = BallFieldTest;
namespace Rule = playfield::BrickDropRule;

const char* nameOf(BrickDestroyer who) {
  switch (who) {
    case BrickDestroyer::MainBall: return "main ball";
    case BrickDestroyer::PetShot: return "pet shot";
    case BrickDestroyer::ShadowBall: return "shadow ball";
    case BrickDestroyer::Laser: return "laser";
    case BrickDestroyer::Burning: return "burning";
  }
  // Reached just for a value outside the enumeration, as each listed destroyer returns its name
  // above.
  return "";
}

// The main ball must stay first: the table of cases below takes everything after the first entry
// as the other destroyers.
constexpr BrickDestroyer kEveryDestroyer[] = {BrickDestroyer::MainBall, BrickDestroyer::PetShot,
                                              BrickDestroyer::ShadowBall, BrickDestroyer::Laser,
                                              BrickDestroyer::Burning};

// The objects the rule left in the scene, by name, besides the burst every brick gets.
std::vector<std::string> drops(const BallField& t) {
  // The result follows the order of this name list, not the order in which the objects were made,
  // and repeats a name for each object. Expected lists must keep to it, for example
  // "dropEventGold" before "smoke".
  std::vector<std::string> out;
  for (const char* name : {"coinEffect", "chestDisplay", "dropLife", "dropEventGold", "dropEventGem", "dropEventItem",
                           "smoke"})
    for (std::size_t i = 0; i < t.named(name).size(); ++i) out.emplace_back(name);
  return out;
}

// The rule as `who` runs it, with the main ball's templates and its regeneration counter.
bool destroy(BallField& t, playfield::BrickScript& brick, BrickDestroyer who) {
  // Passes the ball's own regeneration counter whoever the destroyer is, so a destroyer that must
  // not count would show by changing it.
  const playfield::BallScript& b = *t.ball;
  const playfield::BrickDropTemplates templates{b.explosion,     b.dropCoin,     b.dropItem,      b.dropLife,
                                                b.dropEventGold, b.dropEventGem, b.dropEventItem, b.smokeEffect};
  return Rule::destroyAndDrop(brick, who, templates, *t.battle, t.draws, &t.ball->skillCount2);
}

TEST_F(DropRule, WhatEachKindOfBrickPaysToEachDestroyer) {
  // One row runs once for each destroyer in who, each time in a fresh field. The draws are listed
  // in the order in which the rule takes them.
  struct Case {
    const char* what;
    std::vector<BrickDestroyer> who;
    const char* id;
    std::vector<int> draws;
    int32_t tutorialSeq;
    int32_t gameLevel;
    std::vector<std::string> paid;  // the controller's calls before the burst's colour
    std::vector<std::string> dropped;
  };
  const std::vector<BrickDestroyer> all(std::begin(kEveryDestroyer), std::end(kEveryDestroyer));
  const std::vector<BrickDestroyer> notMain(all.begin() + 1, all.end());
  // An ordinary brick draws first for gold, paid up to 50, and then for a life, dropped up to 5.
  // Chests take no draw, nor does the tree broken by the main ball, and an event box broken by the
  // main ball takes one. Where the tutorial holds the life back, the draw for it is still taken,
  // so that row lists two draws as well.
  const Case cases[] = {
      {"gold at 50, no life at 6", all, "stone", {50, 6}, 5, 1, {"UpdateGold(4)"}, {"coinEffect"}},
      {"no gold at 51, a life at 5", all, "stone", {51, 5}, 2, 1, {}, {"dropLife"}},
      {"a life on level 3 of the tutorial", all, "grass", {99, 5}, 1, 3, {}, {"dropLife"}},
      {"no life in the tutorial's earlier levels", all, "grass", {99, 5}, 1, 2, {}, {}},
      {"a chest pays its item", all, "chestGold", {}, 5, 3, {"getDropItemfromChest(chestGold)"}, {"chestDisplay"}},
      {"the tree's boxes came with its hits", {BrickDestroyer::MainBall}, "christmastree", {}, 5, 1, {}, {}},
      {"a tree as an ordinary brick", notMain, "easterBasket", {10, 99}, 5, 1, {"UpdateGold(4)"}, {"coinEffect"}},
      {"an event box's gold up to 60", {BrickDestroyer::MainBall}, "christmasbox", {60}, 5, 1, {},
       {"dropEventGold", "smoke"}},
      {"its gems from 61", {BrickDestroyer::MainBall}, "easterEgg1", {61}, 5, 1, {}, {"dropEventGem", "smoke"}},
      {"its gems up to 97", {BrickDestroyer::MainBall}, "easterEgg2", {97}, 5, 1, {}, {"dropEventGem", "smoke"}},
      {"its item from 98", {BrickDestroyer::MainBall}, "christmasbox", {98}, 5, 1, {}, {"dropEventItem", "smoke"}},
      {"an event box as an ordinary brick", notMain, "christmasbox", {99, 99}, 5, 1, {}, {}},
  };
  for (const Case& c : cases)
    for (BrickDestroyer who : c.who) {
      SCOPED_TRACE(std::string(c.what) + " (" + nameOf(who) + ")");
      BallField t;
      setPrefInt(PrefKey::tutorialSeq, c.tutorialSeq);
      t.battle->state.gameLevel = c.gameLevel;
      auto& brick = t.brick(c.id, 3, {0.5f, 0.5f});
      t.draws = vel::ScriptedDraws(c.draws);
      ASSERT_TRUE(destroy(t, brick, who));
      // A leftover draw would mean that the rule skipped a roll, which would shift every later one
      // in a real run.
      EXPECT_EQ(t.draws.unused(), 0u);
      std::vector<std::string> calls = c.paid;
      calls.push_back("getBrickExplodeColor(" + std::string(c.id) + ")");
      calls.push_back("UpdateNumberOfBricks()");
      // Comparing the whole list fixes the order too: the payment, then the burst's colour, then
      // the brick count, with no other call between them.
      EXPECT_EQ(t.battle->calls, calls);
      EXPECT_EQ(drops(t), c.dropped);
      EXPECT_EQ(t.named("brickExplosion").size(), 1u);
      EXPECT_TRUE(brick.destroyed());
    }
}

TEST_F(DropRule, TheChestDisplayShowsTheGradePaid) {
  BallField t;
  t.battle->chestGrade = 4;
  auto& chest = t.brick("chestSilver", 1, {0, 0});
  ASSERT_TRUE(destroy(t, chest, BrickDestroyer::Laser));
  vel::GameObject* display = t.named("chestDisplay").front();
  EXPECT_EQ(display->getComponentInChildren<vel::Animator>(true)->getInteger("grade"), 4);
  EXPECT_EQ(display->transform().position(), (vel::Vec3{0, 0, 0}));
}

TEST_F(DropRule, EventShardsAreSavedAsTheyAreFound) {
  struct Case {
    const char* id;
    int32_t halloween;
    int32_t chinese;
  };
  for (const Case& c : {Case{"halloweenpumpkin", 1, 0}, Case{"chineseLantern", 0, 1}}) {
    SCOPED_TRACE(c.id);
    BallField t;
    // The save may already hold shards, so the test compares before and after instead of expecting
    // fixed totals.
    const ConsumeData before = SaveSystem::LoadConsume();
    // Both draws miss, so neither gold nor a life mixes with the shard.
    t.draws = vel::ScriptedDraws({99, 99});
    ASSERT_TRUE(destroy(t, t.brick(c.id, 3, {0, 0}), BrickDestroyer::Burning));
    EXPECT_EQ(t.battle->state.totalShard, 1);
    const ConsumeData after = SaveSystem::LoadConsume();
    EXPECT_EQ(after.item2 - before.item2, c.halloween);
    EXPECT_EQ(after.item3 - before.item3, c.chinese);
  }
}

TEST_F(DropRule, TheFiftiethEventBoxSinceTheLastItemPaysTheItemWhateverTheDraw) {
  struct Case {
    const char* id;
    std::string_view key;
    int32_t storedBefore;
    int draw;
    const char* dropped;
    int32_t storedAfter;
  };
  // The stored number counts boxes since the last item. At 48 the box is the forty-ninth: it pays
  // by its draw and stores 49. At 49 it is the fiftieth: it pays the item although a draw of 10
  // means gold, and the count returns to 0. An item won by the draw, as with 98, resets the count
  // too. The last row stores the largest integer, to which one cannot be added without overflow;
  // it must also pay the item and reset.
  const Case cases[] = {
      {"christmasbox", PrefKey::eventChristmasRand, 0, 10, "dropEventGold", 1},
      {"christmasbox", PrefKey::eventChristmasRand, 48, 10, "dropEventGold", 49},
      {"christmasbox", PrefKey::eventChristmasRand, 49, 10, "dropEventItem", 0},
      {"easterEgg2", PrefKey::eventEasterRand, 49, 1, "dropEventItem", 0},
      {"easterEgg1", PrefKey::eventEasterRand, 7, 98, "dropEventItem", 0},
      {"easterEgg1", PrefKey::eventEasterRand, INT32_MAX, 30, "dropEventItem", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " after " + std::to_string(c.storedBefore));
    BallField t;
    setPrefInt(c.key, c.storedBefore);
    t.draws = vel::ScriptedDraws({c.draw});
    ASSERT_TRUE(destroy(t, t.brick(c.id, 1, {0, 0}), BrickDestroyer::MainBall));
    EXPECT_EQ(t.named(c.dropped).size(), 1u);
    EXPECT_EQ(prefInt(c.key), c.storedAfter);
  }
}

TEST_F(DropRule, BrickRegenerationHealsAtTheLatestAtTheSixthBrickWithTheBallsCounter) {
  SkillData skills;
  skills.skillHP3 = 2;
  BallField t(skills);
  // Odd bricks go to the main ball and even ones to the pet shot, and one counter must rise
  // through both.
  for (int brick = 1; brick <= 5; ++brick) {
    t.draws = vel::ScriptedDraws({99, 99, 99});  // gold, life, regeneration
    // The pet shot's kills count on the main ball's counter.
    playfield::BrickScript& b = t.brick("stone", 1, {0, 0});
    ASSERT_TRUE(brick % 2 ? t.ball->destroyAndDropBrick(b) : t.ball->destroyAndDropBrickFromAttackPet(b));
    EXPECT_EQ(t.ball->skillCount2, brick);
  }
  EXPECT_EQ(t.count("UpdateLives(3)"), 0);
  // The draw of 99 would still miss, so the heal on this sixth brick comes from the counter, which
  // then starts again at 0.
  t.draws = vel::ScriptedDraws({99, 99, 99});
  ASSERT_TRUE(t.ball->destroyAndDropBrick(t.brick("stone", 1, {0, 0})));
  EXPECT_EQ(t.ball->skillCount2, 0);
  EXPECT_EQ(t.count("UpdateLives(3)"), 1);
  EXPECT_EQ(t.count("respawnSkillIcon(hp3)"), 1);

  // 20 is the edge of the chance and still counts as a hit, healing at once without waiting for
  // the counter.
  t.draws = vel::ScriptedDraws({99, 99, 20});  // within its 20 percent
  ASSERT_TRUE(t.ball->destroyAndDropBrick(t.brick("stone", 1, {0, 0})));
  EXPECT_EQ(t.count("UpdateLives(3)"), 2);

  // The shadow ball, the laser and burning roll none (the script has no draw for it).
  for (BrickDestroyer who : {BrickDestroyer::ShadowBall, BrickDestroyer::Laser, BrickDestroyer::Burning}) {
    t.draws = vel::ScriptedDraws({99, 99});
    ASSERT_TRUE(destroy(t, t.brick("stone", 1, {0, 0}), who)) << nameOf(who);
  }
  EXPECT_EQ(t.ball->skillCount2, 0);
}

TEST_F(DropRule, TheHealOfBrickRegenerationByLevel) {
  // Indexed by level: nothing at level 0, then level + 1 up to 5 at level 4. Level 5 heals no more
  // than level 4.
  const int32_t heals[] = {0, 2, 3, 4, 5, 5};
  for (int32_t level = 0; level <= 5; ++level)
    EXPECT_EQ(playfield::BallSkills::regenerationHeal(level), heals[level]) << "level " << level;
}

TEST_F(DropRule, WhatItLeavesBehindLastsItsTimeInFrames) {
  BallField t;
  // The first brick is meant to drop a life, which the tutorial's early levels would hold back.
  setPrefInt(PrefKey::tutorialSeq, 2);
  t.battle->explodeColour = vel::Colour::bytes(65, 106, 162);
  // The chest between the two other bricks takes no draw, so the third value reaches the event
  // box.
  t.draws = vel::ScriptedDraws({1, 1, 1});  // gold and a life, then an event box's gold
  ASSERT_TRUE(destroy(t, t.brick("snowBall", 1, {0, 2}), BrickDestroyer::MainBall));
  ASSERT_TRUE(destroy(t, t.brick("chestNormal", 1, {1, 2}), BrickDestroyer::MainBall));
  ASSERT_TRUE(destroy(t, t.brick("christmasbox", 1, {-1, 2}), BrickDestroyer::MainBall));
  auto* burst = t.named("brickExplosion").front()->getComponent<vel::ParticleBurst>();
  EXPECT_EQ(burst->startColourA, vel::Colour::bytes(68, 51, 85, 255));
  // The second colour is the one that the controller gave for the brick, fully opaque.
  EXPECT_EQ(burst->startColourB, vel::Colour::bytes(65, 106, 162, 255));

  struct Lifetime {
    const char* name;
    int frames;
  };
  // Must stay sorted by time, because the frame count below runs on from one entry to the next.
  // All the objects were made before the first frame, so they share one start.
  const Lifetime lifetimes[] = {{"smoke", 25}, {"brickExplosion", 50}, {"coinEffect", 75}, {"chestDisplay", 150}};
  int frame = 0;
  for (const Lifetime& l : lifetimes) {
    // Stops one frame short of the limit. The smoke must still be there after 24 frames and be
    // gone after 25.
    for (; frame < l.frames - 1; ++frame) t.frames(1);
    EXPECT_FALSE(t.named(l.name).empty()) << l.name << " after " << frame << " frames";
    t.frames(1);
    ++frame;
    EXPECT_TRUE(t.named(l.name).empty()) << l.name << " after " << frame << " frames";
  }
  EXPECT_EQ(t.named("dropLife").size(), 1u) << "a pickup stays until it is caught or falls out";
}

TEST_F(DropRule, TwoDestroyersInOneFramePayOnce) {
  BallField t;
  auto& brick = t.brick("stone", 1, {0, 0});
  // Just enough for one payment, gold at 50 and no life at 99. The later attempts must return
  // false before they roll, pay or count the brick again.
  t.draws = vel::ScriptedDraws({50, 99});
  EXPECT_TRUE(destroy(t, brick, BrickDestroyer::MainBall));
  EXPECT_FALSE(destroy(t, brick, BrickDestroyer::Laser));
  EXPECT_FALSE(t.ball->destroyAndDropBrickFromAttackPet(brick));
  EXPECT_EQ(t.count("UpdateGold(4)"), 1);
  EXPECT_EQ(t.count("UpdateNumberOfBricks()"), 1);
  EXPECT_EQ(t.named("brickExplosion").size(), 1u);
}

}  // namespace
