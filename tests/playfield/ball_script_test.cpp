// The main ball in a small playfield: its start-up, resting and throws, its constant
// speed, the skills it carries, its contacts by tag, the stuck guard and the trigger
// zones, against a recording stand-in for the battle controller.
#include <cmath>
#include <functional>

#include "engine/physics/vector_helpers.h"
#include "engine/render/input.h"
#include "playfield/ball_skills.h"
#include "tests/playfield/ball_field.h"

namespace {

using Ball = BallFieldTest;
using playfield::BallSkills::flightSpeed;

// Gives a skill set with one skill at a level and the others at their defaults. The skill is
// passed as a pointer to member, as in skillsWith(&SkillData::skillSPD3, 2).
SkillData skillsWith(int32_t SkillData::*field, int32_t level) {
  SkillData s;
  s.*field = level;
  return s;
}

// The speed is 6 plus 0.05 for each point of SPD, so 20 gives 7 and -20 gives 5. With the second
// argument true it is 15 whatever the SPD. The comparison is exact on purpose, as a tolerance
// would hide the rounding this test is about.
TEST_F(Ball, FlightSpeedFromSpdIsTakenInDoubleThenRoundedToFloat) {
  struct Case {
    int32_t spd;
    float speed;
  };
  // At SPD 84 and 89 a product in single precision would give 10.200001 and 10.450001.
  const Case cases[] = {{0, 6.0f}, {1, 6.05f}, {20, 7.0f}, {84, 10.2f}, {89, 10.45f}, {-20, 5.0f}};
  for (const Case& c : cases) {
    EXPECT_EQ(flightSpeed(c.spd, false), c.speed) << "SPD " << c.spd;
    EXPECT_EQ(flightSpeed(c.spd, true), 15.0f);
  }
}

TEST_F(Ball, BreakBallChargesCeilOfTheDamageTimesItsLevelsFactor) {
  struct Case {
    int32_t level;
    int32_t damage;
    int32_t charge;
  };
  // With damage 7, level 1 takes half: 3.5, rounded up to 4. Level 2 takes 0.75: 5.25 becomes 6.
  // Level 4 takes 1.5: 10.5 becomes 11. Level 5 charges no more than level 4, and level 0 or no
  // damage charges nothing.
  const Case cases[] = {{0, 7, 0}, {1, 7, 4},  {2, 7, 6},  {3, 7, 7},  {4, 7, 11},
                        {1, 1, 1}, {4, 10, 15}, {5, 10, 15}, {2, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(playfield::BallSkills::breakCharge(c.level, c.damage), c.charge)
        << "level " << c.level << " damage " << c.damage;
}

TEST_F(Ball, AtStartUpTheGlowShowsWithBreakBallAndShadowBallSendsTheShadowAlong) {
  SkillData skills;
  skills.skillSPD3 = 1;
  skills.skillSPD4 = 2;
  // The skills go in through the constructor because the ball's first frame runs there; set
  // afterwards they would miss the start-up.
  BallField t(skills);
  EXPECT_TRUE(t.ball->ballBlink->activeSelf());
  EXPECT_TRUE(t.battle->state.isShadow);
  EXPECT_FALSE(t.ball->trail->activeSelf());
  t.frames(1);
  EXPECT_NEAR(t.ball->transform().position().x, -0.2f, 1e-5f) << "beside the shadow ball";

  BallField plain;
  EXPECT_FALSE(plain.ball->ballBlink->activeSelf());
  EXPECT_FALSE(plain.battle->state.isShadow);
}

// The ball is given a speed and the paddle is moved, so both effects of resting show: the speed is
// taken away and the ball follows. The 0.24 is the height of the resting point above the paddle.
TEST_F(Ball, ARestingBallSitsOnThePaddleAndIsHeldStill) {
  BallField t;
  t.paddle->transform().setPosition({1.3f, BallField::kPaddleY, 0});
  t.body->setVelocity({4, -5});
  t.frames(2);
  EXPECT_NEAR(t.ball->transform().position().x, 1.3f, 1e-5f);
  EXPECT_NEAR(t.ball->transform().position().y, BallField::kPaddleY + 0.24f, 1e-5f);
  EXPECT_EQ(t.body->velocity(), (vel::Vec2{0, 0}));
  EXPECT_FALSE(t.ball->inPlay);
}

TEST_F(Ball, AThrowGoesAlongTheAimAtTheFlightSpeed) {
  for (float aim : {0.0f, 30.0f, 330.0f}) {
    SCOPED_TRACE(aim);
    BallField t;
    t.paddle->curRot = aim;
    t.ball->touchLaunchBall();
    EXPECT_TRUE(t.ball->trail->activeSelf());
    // A throw takes two frames to show: the first puts the ball in play and counts the throw, the
    // second gives the body its speed.
    t.frames(1);
    EXPECT_TRUE(t.ball->inPlay);
    EXPECT_EQ(t.battle->state.numberFire, 1);
    EXPECT_EQ(t.ball->speed, 100);
    EXPECT_EQ(t.count("hideTutorialThrowBall()"), 1);
    t.frames(1);
    const vel::Vec2 v = t.body->velocity();
    const float r = vel::degToRad(aim);
    // A positive aim leans to the left, hence the minus: 30 degrees gives a direction of (-0.5,
    // 0.87) and 330 gives (0.5, 0.87).
    EXPECT_NEAR(v.x / v.length(), -std::sin(r), 1e-5f);
    EXPECT_NEAR(v.y / v.length(), std::cos(r), 1e-5f);
    EXPECT_NEAR(v.length(), 7, 1e-5f);
  }
}

TEST_F(Ball, JumpThrowsOnlyWhilePlayRunsAndNoRequestWhileTheBallFlies) {
  BallField t;
  auto& input = t.engine.service<vel::Input>();
  // While play is stopped both ways of throwing are refused, the key and the request, and the
  // request is not kept for later: touchLaunch stays false.
  t.battle->state.gameEnable = false;
  input.keyDown("space");
  t.frames(1);
  input.keyUp("space");
  t.frames(1);
  EXPECT_FALSE(t.ball->inPlay);
  t.ball->touchLaunchBall();
  EXPECT_FALSE(t.ball->touchLaunch);

  t.battle->state.gameEnable = true;
  input.keyDown("space");
  t.frames(1);
  EXPECT_TRUE(t.ball->inPlay);
  input.keyUp("space");
  // A request made in flight must leave no trace either, or the ball would be thrown again as soon
  // as it rests.
  t.ball->touchLaunchBall();
  EXPECT_FALSE(t.ball->touchLaunch);
  EXPECT_EQ(t.battle->state.numberFire, 1);
}

// The first frame counts the throw and takes control from the paddle while the ball still rests;
// the second sends the ball off and gives control back. The aim of 30 degrees is ignored, which
// the sideways speed of 0 shows.
TEST_F(Ball, TheLevelsFirstThrowWithALaserCardGoesStraightUpAFrameLater) {
  BallField t;
  auto& input = t.engine.service<vel::Input>();
  t.battle->state.ability2 = "laser";
  t.paddle->isControlable = true;
  t.paddle->curRot = 30;
  t.ball->touchLaunchBall();
  t.frames(1);
  EXPECT_EQ(t.battle->state.numberFire, 1);
  EXPECT_FALSE(t.ball->inPlay);
  EXPECT_TRUE(t.ball->laserThrowPending());
  EXPECT_FALSE(t.paddle->isControlable);
  EXPECT_EQ(t.count("hideTutorialThrowBall()"), 0);

  input.keyDown("space");  // refused: the laser throw is on its way
  t.frames(1);
  input.keyUp("space");
  EXPECT_TRUE(t.ball->inPlay);
  EXPECT_EQ(t.battle->state.numberFire, 1);
  EXPECT_TRUE(t.paddle->isControlable);
  t.frames(1);
  EXPECT_NEAR(t.body->velocity().x, 0, 1e-6f);
  EXPECT_NEAR(t.body->velocity().y, 7, 1e-5f);

  // The level's second throw is an ordinary one along the aim.
  t.paddle->isControlable = false;
  t.paddle->curRot = 30;
  // Taking the ball out of play by hand stands in for a loss. numberFire is already 1, so the
  // laser's special first throw no longer applies.
  t.ball->inPlay = false;
  t.ball->touchLaunchBall();
  t.frames(2);
  EXPECT_EQ(t.battle->state.numberFire, 2);
  EXPECT_NEAR(t.body->velocity().x, -7 * std::sin(vel::degToRad(30)), 1e-4f);
}

TEST_F(Ball, TheLaserThrowLeavesThePaddleStillWhenPlayStoppedMeanwhile) {
  BallField t;
  t.battle->state.ability1 = "laser";
  t.paddle->isControlable = true;
  t.ball->touchLaunchBall();
  t.frames(1);
  // Play has to stop between the two frames of the laser throw, after control was taken from the
  // paddle and before it would be given back.
  t.battle->state.gameEnable = false;  // the level was cleared
  t.frames(1);
  EXPECT_TRUE(t.ball->inPlay) << "the throw itself still happens";
  EXPECT_FALSE(t.paddle->isControlable);
}

// The charge outlasts a wall and is spent on a brick. Damage 3 at level 2 makes a charge of 3, so
// the brick takes 6, and a frame later the ball is back at its ordinary 7.
TEST_F(Ball, BreakBallFliesAtFifteenUntilItsFirstBrickHit) {
  BallField t(skillsWith(&SkillData::skillSPD3, 2));
  t.wall("wallMainLeft", {-1.5f, 0}, {0.2f, 6});
  // With 50 hits the brick survives, so nothing is drawn for its destruction; the script of draws
  // is empty here.
  t.brick("stone", 50, {1.5f, 1.5f});
  t.ball->touchLaunchBall();
  t.frames(1);
  EXPECT_EQ(t.ball->breakATK, 3) << "ceil(3 x 0.75)";
  EXPECT_EQ(t.count("respawnSkillIcon(spd3)"), 1);
  // Off a wall it is still charged.
  t.fly({-0.5f, -3}, {-1, 1});
  ASSERT_TRUE(t.until("playBounceBrick"));
  t.frames(1);
  EXPECT_NEAR(t.body->velocity().length(), 15, 1e-4f);
  EXPECT_EQ(t.ball->breakATK, 3);
  t.fly({1.5f, 0.5f}, {0, 1});
  t.battle->calls.clear();
  ASSERT_TRUE(t.until("playBounceBrick"));
  EXPECT_EQ(t.ball->breakATK, 0);
  EXPECT_FALSE(t.ball->ballBlink->activeSelf());
  EXPECT_EQ(t.damageNumbers(), (std::vector<int>{6})) << "3 + the charge of 3";
  t.frames(1);
  EXPECT_NEAR(t.body->velocity().length(), 7, 1e-4f);
}

TEST_F(Ball, ABrickHitDealsTheDamageWithCriticalAndTheEventBricksTakeOne) {
  // A destroyed row is awaited by another call than a surviving one, and its hitsLeft is not
  // checked, as the brick is gone by then.
  struct Case {
    const char* id;
    int32_t hits;
    int32_t criticalLevel;  // "Critical"
    std::vector<int> draws;  // the Critical roll, then what a destroyed brick draws
    bool destroyed;
    int32_t hitsLeft;
    int shown;  // the damage number
    std::vector<std::string> calls;
  };
  // At level 1 a roll of 5 is critical and a roll of 6 is not. A critical hit doubles the damage:
  // 7 hits less 6 leave 1, against 7 less 3 leaving 4. Event bricks lose one hit even on a
  // critical roll. With no Critical skill nothing is rolled, so the draws listed are then the
  // brick's own; the silver chest draws nothing.
  const Case cases[] = {
      {"stone", 3, 0, {99, 99}, true, 0, 3,
       {"getBrickExplodeColor(stone)", "UpdateNumberOfBricks()", "playDestroyBrick()"}},
      // A surviving brick asks for the colour of its hit burst.
      {"stone", 4, 0, {}, false, 1, 3, {"getBrickExplodeColor(stone)", "playBounceBrick()"}},
      {"stone", 7, 1, {5}, false, 1, 6,
       {"respawnSkillIcon(spd2)", "getBrickExplodeColor(stone)", "playBounceBrick()"}},
      {"stone", 7, 1, {6}, false, 4, 3, {"getBrickExplodeColor(stone)", "playBounceBrick()"}},
      {"christmasbox", 2, 1, {5}, false, 1, 1,
       {"respawnSkillIcon(spd2)", "playBounceMonster()", "getBrickExplodeColor(christmasbox)", "playBounceBrick()"}},
      {"easterEgg2", 1, 0, {10}, true, 0, 1,
       {"playBounceMonster()", "getBrickExplodeColor(easterEgg2)", "UpdateNumberOfBricks()", "playDestroyBrick()"}},
      {"chestSilver", 2, 0, {}, true, -1, 3,
       {"getDropItemfromChest(chestSilver)", "getBrickExplodeColor(chestSilver)", "UpdateNumberOfBricks()",
        "playDestroyBrick()", "playGetItemSoul()"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " of " + std::to_string(c.hits) + " with draws " +
                 std::to_string(c.draws.size()));
    BallField t(skillsWith(&SkillData::skillSPD2, c.criticalLevel));
    // The reference turns false once the brick is destroyed, so its fate can be asked without
    // touching an object that may be gone.
    const vel::ObjectRef brick(&t.brick(c.id, c.hits, {0, 0}).gameObject());
    // Starts at 4 so that the two outcomes differ clearly: a critical hit resets the counter to 0,
    // another one makes it 5.
    t.ball->skillCount1 = 4;
    t.draws = vel::ScriptedDraws(c.draws);
    t.fly({0, -0.6f}, {0, 1});
    ASSERT_TRUE(t.until(c.destroyed ? "UpdateNumberOfBricks" : "playBounceBrick"));
    EXPECT_EQ(t.draws.unused(), 0u);
    EXPECT_EQ(!brick, c.destroyed);
    if (!c.destroyed && brick) {
      EXPECT_EQ(brick->getComponent<playfield::BrickScript>()->hitsToBreak, c.hitsLeft);
    }
    EXPECT_EQ(t.damageNumbers(), (std::vector<int>{c.shown}));
    // Compares the whole list, so an extra call or another order fails as well.
    EXPECT_EQ(t.battle->calls, c.calls);
    // The level is tested first because a row without the skill may have no draws, and front() on
    // an empty vector is undefined.
    const bool critical = c.criticalLevel > 0 && c.draws.front() == 5;
    EXPECT_EQ(t.ball->skillCount1, critical ? 0 : 5) << "the counter grows at every hit that is not critical";
  }
}

// The ball's damage of 3 does not count here: 10 hits go to 9 with no box, 6 go to 5 with the
// first box, and 1 goes to 0 with the second. No draws are scripted, so a tree broken by the ball
// must not draw.
TEST_F(Ball, ATreeTakesOneAHitAndDropsAGiftBoxAtEachFifthHitLeftAndWhenDestroyed) {
  for (const char* id : {"christmastree", "easterBasket"}) {
    SCOPED_TRACE(id);
    BallField t;
    for (int i = 0; i < 5; ++i) {
      auto& marker = t.scene.createObject("eventObjectPos");
      marker.setTag("eventObjectPos");
      marker.transform().setPosition({-2.0f + static_cast<float>(i), 3.5f, 0});
    }
    const vel::ObjectRef tree(&t.brick(id, 10, {0, 0.5f}).gameObject());
    auto hitsLeft = [&] { return tree->getComponent<playfield::BrickScript>()->hitsToBreak; };
    auto giftBoxes = [&] {
      int n = 0;
      for (const char* box : {"christmasbox", "BrickEventEasterEgg1", "BrickEventEasterEgg2"})
        n += static_cast<int>(t.named(box).size());
      return n;
    };
    // A failed ASSERT leaves only this lambda, not the test; the checks after it still run. The
    // old calls are cleared first, or until() would return at once on the sound of the hit before.
    auto hit = [&](const char* until) {
      t.battle->calls.clear();
      t.fly({0, -0.3f}, {0, 1});
      ASSERT_TRUE(t.until(until));
    };
    hit("playBounceBrick");
    EXPECT_EQ(hitsLeft(), 9);
    EXPECT_EQ(giftBoxes(), 0);
    // Sets the count by hand to skip the hits between, so that the next one lands on the multiple
    // of five.
    tree->getComponent<playfield::BrickScript>()->hitsToBreak = 6;
    hit("playBounceBrick");
    EXPECT_EQ(hitsLeft(), 5);
    EXPECT_EQ(giftBoxes(), 1);
    tree->getComponent<playfield::BrickScript>()->hitsToBreak = 1;
    hit("playDestroyBrick");
    EXPECT_FALSE(tree);
    EXPECT_EQ(giftBoxes(), 2);
  }
}

// The fire card sits in the third slot alone. The two draws of 99 are the stone's gold and life
// draws, both without a prize.
TEST_F(Ball, ADestroyedBrickWithAFireCardBurnsAsItBreaks) {
  BallField t;
  t.battle->state.ability3 = "fire";
  t.brick("stone", 1, {0, 0});
  t.draws = vel::ScriptedDraws({99, 99});
  t.fly({0, -0.6f}, {0, 1});
  ASSERT_TRUE(t.until("playDestroyBrick"));
  EXPECT_EQ(t.count("playBurn()"), 1);
}

TEST_F(Ball, AMonsterHitHealsWithVampireOnlyWhileItLivesAndSpendsTheCharge) {
  struct Case {
    int32_t hp;
    int32_t vampire;
    int32_t critical;
    std::vector<int> draws;
    int32_t hpAfter;  // as the stand-in monster takes it; a dead one is not looked at
    std::vector<std::string> calls;
  };
  // Damage 20 with a "Break Ball" charge of 10: 30, or 50 on a "Critical".
  const Case cases[] = {
      {100, 3, 0, {}, 70, {"playBounceMonster()", "UpdateLives(2)", "respawnSkillIcon(hp2)"}},  // ceil(1.4)
      {100, 5, 1, {3}, 50,
       {"playBounceMonster()", "UpdateLives(3)", "respawnSkillIcon(hp2)", "respawnSkillIcon(spd2)"}},  // ceil(2.4)
      {0, 5, 1, {50}, 0, {"playBounceMonster()"}},  // no heal on a dead one; Critical rolls all the same
      {100, 0, 0, {}, 70, {"playBounceMonster()"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("hp " + std::to_string(c.hp) + " vampire " + std::to_string(c.vampire));
    SkillData skills;
    skills.skillHP2 = c.vampire;
    skills.skillSPD2 = c.critical;
    skills.skillSPD3 = 1;
    BallField t(skills);
    t.battle->state.damage = 20;
    auto& monster = t.monster(c.hp, {0, 0});
    t.draws = vel::ScriptedDraws(c.draws);
    // The charge is set directly, so it does not depend on a throw. It has to be gone after the
    // hit in every row, even on the dead monster.
    t.ball->breakATK = 10;
    t.fly({0, -0.6f}, {0, 1});
    ASSERT_TRUE(t.until("playBounceMonster"));
    if (c.hp > 0) {
      EXPECT_EQ(monster.hp, c.hpAfter);
    }
    EXPECT_EQ(t.battle->calls, c.calls);
    EXPECT_EQ(t.ball->breakATK, 0);
    EXPECT_FALSE(t.ball->ballBlink->activeSelf());
    // The counter is 0 after a critical roll, here 5 or less, and 1 after any other hit, rolled or
    // not.
    EXPECT_EQ(t.ball->skillCount1, c.draws.empty() || c.draws.front() > 5 ? 1 : 0);
  }
}

// At level 4 each bounce off the shield adds 5, so three make 15 and the brick takes 3 + 15 = 18
// of its 30 hits.
TEST_F(Ball, BounceChainAddsItsStepAtEveryShieldBounceUntilAThrowOrALoss) {
  BallField t(skillsWith(&SkillData::skillATK3, 4));
  for (int bounce = 0; bounce < 3; ++bounce) {
    t.fly({0, -3.0f}, {0, -1});
    // Without this the next until() would find the call of the bounce before and return without a
    // new one.
    t.battle->calls.clear();
    ASSERT_TRUE(t.until("playBounceBrick")) << "bounce " << bounce;
  }
  EXPECT_EQ(t.ball->bounceATK, 15);
  auto& brick = t.brick("stone", 30, {0, 0});
  t.fly({0, -0.6f}, {0, 1});
  t.battle->calls.clear();
  ASSERT_TRUE(t.until("playBounceBrick"));
  EXPECT_EQ(brick.hitsToBreak, 30 - 18) << "3 + 15";

  t.wall("bottom", {0, -4.9f}, {6, 0.4f}, true);
  // At x 1.5 the ball passes beside the shield, which reaches only 0.5 to each side, and falls
  // into the bottom zone.
  t.fly({1.5f, -4.2f}, {0, -1});
  ASSERT_TRUE(t.until("UpdateLives"));
  EXPECT_EQ(t.ball->bounceATK, 0);
  // The loss has already cleared the bonus, so it is set again to show that a throw clears it by
  // itself.
  t.ball->bounceATK = 7;
  t.ball->touchLaunchBall();
  t.frames(1);
  EXPECT_EQ(t.ball->bounceATK, 0);
}

// The ball arrives level, with no vertical speed of its own, so any upward speed after the contact
// is the shield's push.
TEST_F(Ball, ASideShieldPushesTheBallUp) {
  BallField t;
  t.wall("rightShield", {1, 0}, {0.1f, 1});
  t.fly({0.5f, 0}, {1, 0});
  ASSERT_TRUE(t.until("playBounceBrick"));
  t.frames(1);
  EXPECT_GT(t.body->velocity().y, 1);
}

TEST_F(Ball, ASideWallPushesTheBallVerticallyOnlyAtOrBelowTheMinimumGap) {
  struct Case {
    float previousAbove;  // how much higher the previous contact was
    int sign;             // of the vertical speed after the wall
  };
  // The ball meets the wall at height 0 and the field's minimum gap is 0.1. A previous contact
  // 0.05 higher means it is sinking slightly, so it is pushed down; 0.05 lower pushes it up. At
  // 0.3 either way the flight is steep enough and it is left alone.
  const Case cases[] = {{0.05f, -1}, {-0.05f, +1}, {0.3f, 0}, {-0.3f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.previousAbove);
    BallField t;
    t.wall("wallMainLeft", {-1, 0}, {0.2f, 4});
    t.fly({-0.5f, 0}, {-1, 0});
    // Set after the ball is placed and before any frame runs, so the wall is the first contact to
    // compare with it.
    t.ball->Yprevious = c.previousAbove;
    ASSERT_TRUE(t.until("playBounceBrick"));
    t.frames(1);
    const float vy = t.body->velocity().y;
    EXPECT_EQ(vy > 0.5f ? 1 : vy < -0.5f ? -1 : 0, c.sign) << vy;
  }
}

// Frame 1 only notes the place, and each of the next 150 counts one still frame. The push is made
// on the 150th and shows in the speed a frame later, when the count is back at 0. Without a known
// direction the ball goes up.
TEST_F(Ball, AStillBallIsPushedOnceOnItsHundredFiftiethStillFrame) {
  for (const char* direction : {"down", "up", ""}) {
    SCOPED_TRACE(direction);
    BallField t;
    t.fly({0.5f, 0.5f}, {0, 0});
    t.ball->Ydirection = direction;
    t.frames(1);  // its first frame in play records where it stands
    for (int still = 1; still < 150; ++still) {
      t.frames(1);
      ASSERT_EQ(t.ball->countSamePos, still);
      ASSERT_EQ(t.body->velocity(), (vel::Vec2{0, 0})) << still;
    }
    t.frames(1);
    EXPECT_EQ(t.ball->countSamePos, 150);
    t.frames(1);
    EXPECT_NEAR(t.body->velocity().y, std::string(direction) == "down" ? -7 : 7, 1e-5f);
    EXPECT_EQ(t.ball->countSamePos, 0);
  }
}

TEST_F(Ball, LostAtTheBottomItCostsTheStageDamageAndShakesTheHousesOnlyWhilePlayRuns) {
  for (bool playing : {true, false}) {
    SCOPED_TRACE(playing);
    BallField t(skillsWith(&SkillData::skillSPD3, 4));
    t.wall("bottom", {0, -4.9f}, {6, 0.4f}, true);
    // These four are set to the opposite of what the loss should leave, so each check below proves
    // a change.
    t.ball->trail->setActive(true);
    t.ball->bounceATK = 9;
    t.ball->breakATK = 0;
    t.ball->ballBlink->setActive(false);
    t.battle->state.gameEnable = playing;
    t.fly({1.5f, -4.3f}, {0, -1});
    ASSERT_TRUE(t.until("UpdateLives"));
    // The stage damage of 2 is charged even when play has stopped; only the shaking depends on it.
    EXPECT_EQ(t.battle->calls.front(), "UpdateLives(-2)");
    EXPECT_FALSE(t.ball->inPlay);
    EXPECT_TRUE(t.indicator->activeSelf());
    EXPECT_FALSE(t.ball->trail->activeSelf());
    EXPECT_EQ(t.ball->bounceATK, 0);
    EXPECT_EQ(t.ball->breakATK, 5) << "ceil(3 x 1.5)";
    EXPECT_TRUE(t.ball->ballBlink->activeSelf());
    int shaking = 0;
    // The limit of 100 makes a shake that never ends fail the count below instead of hanging the
    // test.
    while (t.houses->getBool("isHit") && shaking < 100) {
      ++shaking;
      t.frames(1);
    }
    EXPECT_EQ(shaking, playing ? 25 : 0);
  }
}

// The pad at (1, 0.3) moves the ball to exactly its own x and to y 0.8 or -0.2, and the sideways
// flight becomes a purely vertical one at 7.
TEST_F(Ball, ADashPadSendsTheBallOnFromItsXHalfAUnitFurther) {
  struct Case {
    const char* tag;
    float dy;
    int sign;
  };
  for (const Case& c : {Case{"dashUp", 0.5f, +1}, Case{"dashDown", -0.5f, -1}}) {
    SCOPED_TRACE(c.tag);
    BallField t;
    t.wall(c.tag, {1, 0.3f}, {0.4f, 0.3f}, true);
    t.fly({0.4f, 0.3f}, {1, 0});
    ASSERT_TRUE(t.until("playGetItemSoul"));
    // The trigger is reported after the step that reached it: y is that step's.
    EXPECT_FLOAT_EQ(t.ball->transform().position().x, 1);
    EXPECT_NEAR(t.ball->transform().position().y, 0.3f + c.dy, 1e-4f);
    t.frames(1);
    EXPECT_NEAR(t.body->velocity().y, 7 * static_cast<float>(c.sign), 1e-4f);
  }
}

TEST_F(Ball, ADashPadLetsThroughTheBallItSentThatMetOnlyWallsSince) {
  // Sent straight up, back down from the upper wall: the pad lets it fall on towards the
  // paddle instead of sending it up again for ever; after a brick it pushes again.
  for (const bool brick : {false, true}) {
    SCOPED_TRACE(brick ? "a brick between" : "only the upper wall");
    BallField t;
    t.wall("wallMainUpper", {0, 3.1f}, {6, 0.2f});
    t.wall("dashUp", {1, 0.3f}, {0.4f, 0.3f}, true);
    // With 1000 hits the brick lasts the whole test: even a hit of 3 in each of the 200 frames
    // would leave 400.
    vel::GameObject* b = brick ? &t.brick("stone", 1000, {1, 2}).gameObject() : nullptr;
    t.fly({1, -1}, {0, 1});
    ASSERT_TRUE(t.until("playGetItemSoul"));
    // The first push is dropped here, so the loop counts only those that come after it.
    t.battle->calls.clear();
    float lowest = 1;
    int pushes = 0;
    for (int i = 0; i < 200; ++i) {
      t.frames(1);
      lowest = std::min(lowest, t.ball->transform().position().y);
      for (const auto& c : t.battle->calls) pushes += c.starts_with("playGetItemSoul");
      // Emptied every frame, or a single push would be counted again in each frame that follows.
      t.battle->calls.clear();
    }
    if (brick) {
      EXPECT_GE(pushes, 1) << "a ball back from a brick is pushed as before";
      EXPECT_FALSE(b->isDestroyed());
    } else {
      EXPECT_EQ(pushes, 0);
      EXPECT_LT(lowest, -1) << "it falls on past the pad";
    }
  }
}

TEST_F(Ball, ASideShieldPushesTheBallUpOnceUntilItMeetsMoreThanTheFrame) {
  // Pushed at every contact, a ball can go round from one side shield to the other along
  // the walls for ever, out of the paddle's reach.
  BallField t;
  t.wall("rightShield", {1, 0}, {0.1f, 1});
  t.brick("stone", 1000, {-1, 0});
  // Sends the ball off level and returns its vertical speed a frame after the contact. fly()
  // changes only place, speed and the in-play flag, so what the ball remembers of its last
  // contacts carries over from call to call, and the order of the calls below matters.
  auto flyTo = [&](vel::Vec2 direction) {
    t.battle->calls.clear();
    t.fly({0.3f, 0}, direction);
    EXPECT_TRUE(t.until("playBounceBrick"));
    t.frames(1);
    return t.body->velocity().y;
  };
  EXPECT_GT(flyTo({1, 0}), 1) << "pushed up";
  EXPECT_NEAR(flyTo({1, 0}), 0, 0.1f) << "again with nothing but the frame between: a plain bounce";
  flyTo({-1, 0});  // the brick
  EXPECT_GT(flyTo({1, 0}), 1) << "after a brick, pushed again";
}

}  // namespace
