// The paddle and the ball in the real battle: aiming, dragging and throwing by touch,
// the flight, broken bricks, a missed ball, a pause during a flight, and the "Jump"
// button while a card is being chosen.
#include <cmath>

#include "engine/physics/rigid_body.h"
#include "engine/render/button.h"
#include "engine/render/camera.h"
#include "playfield/ball_skills.h"
#include "tests/battle/battle_scene_fixture.h"

namespace {

class BattleBall : public BattleSceneTest {
 protected:
  // A world stage after the tutorial, its card popup open.
  GameManager& atTheCards() {
    GameManager& g = load({.location = "grassland", .stage = 3});
    seconds(1.5);
    EXPECT_TRUE(shown("popupSelectAbility"));
    return g;
  }
  // A card confirmed: play starts, the paddle is handed over and its aim shown.
  void confirmCard() {
    startPlay();
    gm().paddlescript->setActiveIndicator();
  }

  vel::Input& input() { return engine().service<vel::Input>(); }
  vel::Vec2 screenAt(float worldX) {
    return vel::Camera::main()->worldToScreenPoint({worldX, gm().paddlescript->transform().position().y, 0}).xy();
  }
  vel::RigidBody& ballBody() { return *gm().ballScript->rb; }
  vel::Vec2 ballAt() { return gm().ballScript->transform().position().xy(); }
  float aimShown() { return object("indicator").transform().localRotation(); }
  void pressJump() {
    input().keyDown("space");
    frames(1);
    input().keyUp("space");
    frames(1);
  }
  // Drags the paddle to x and lifts the finger there.
  void dragAndRelease(float from, float to) {
    input().touchDown(0, screenAt(from));
    frames(1);
    input().touchMove(0, screenAt(to));
    frames(1);
    input().touchUp(0, screenAt(to));
  }
};

TEST_F(BattleBall, AReleaseThrowsAlongTheShownAimAndTheBallBreaksBricksUntilItIsMissed) {
  GameManager& g = atTheCards();
  confirmCard();
  EXPECT_TRUE(shown("indicator"));
  const int32_t bricksAtStart = scene().countWithTag("brick");

  input().touchDown(0, screenAt(0.2f));
  frames(1);
  input().touchMove(0, screenAt(-0.6f));
  frames(1);
  EXPECT_NEAR(g.paddlescript->transform().position().x, -0.6f, 1e-4f);
  const float aim = aimShown();
  input().touchUp(0, screenAt(-0.6f));
  frames(1);  // the release frame
  EXPECT_TRUE(g.ballScript->inPlay);
  EXPECT_EQ(g.numberFire, 1);
  EXPECT_FALSE(shown("indicator"));
  EXPECT_TRUE(shown("trail"));
  frames(1);
  const float speed = playfield::BallSkills::flightSpeed(g.spd, false);
  const vel::Vec2 v = ballBody().velocity();
  EXPECT_NEAR(v.x / v.length(), -std::sin(vel::degToRad(aim)), 1e-4f) << "aim " << aim;
  EXPECT_NEAR(v.y / v.length(), std::cos(vel::degToRad(aim)), 1e-4f);
  for (int i = 0; i < 100; ++i) {
    frames(1);
    ASSERT_NEAR(ballBody().velocity().length(), speed, 1e-4f) << "frame " << i;
  }

  // With the paddle kept under it, it breaks bricks; kept away from it, it falls out.
  input().touchDown(0, screenAt(0));
  for (int i = 0; i < 60 * 50 && (scene().countWithTag("brick") == bricksAtStart || g.earnedGold == 0); ++i) {
    input().touchMove(0, screenAt(ballAt().x));
    frames(1);
  }
  ASSERT_LT(scene().countWithTag("brick"), bricksAtStart);
  EXPECT_GT(g.earnedGold, 0) << "the gold a broken brick paid";
  EXPECT_EQ(text("goldText"), std::to_string(g.earnedGold));
  ASSERT_TRUE(g.ballScript->inPlay);
  // The hit points as the fall's frame began (shots and caught lives move them meanwhile).
  int32_t hp = g.hp;
  for (int i = 0; i < 60 * 50 && g.ballScript->inPlay; ++i) {
    input().touchMove(0, screenAt(ballAt().x > 0 ? -2 : 2));
    hp = g.hp;
    frames(1);
  }
  ASSERT_FALSE(g.ballScript->inPlay);
  EXPECT_EQ(g.hp, hp - 2) << "the stage's damage";
  input().touchCancel(0);
  frames(1);
  EXPECT_EQ(text("hpText"), std::to_string(g.hp));
  EXPECT_TRUE(shown("indicator"));
  EXPECT_FALSE(shown("trail"));
  frames(1);
  const vel::Vec3 rest = object("ballRest").transform().position();
  EXPECT_NEAR(ballAt().x, rest.x, 1e-4f);
  EXPECT_NEAR(ballAt().y, rest.y, 1e-4f);
  EXPECT_EQ(ballBody().velocity(), (vel::Vec2{0, 0}));
}

TEST_F(BattleBall, APausedFlightGoesOnUpAfterTheResume) {
  GameManager& g = atTheCards();
  confirmCard();
  dragAndRelease(0, 0.4f);
  frames(2);
  ASSERT_TRUE(g.ballScript->inPlay);
  pressBack();
  ASSERT_EQ(g.phase(), BattlePhase::Paused);
  const vel::Vec2 pausedAt = ballAt();
  seconds(1);
  EXPECT_EQ(ballBody().velocity(), (vel::Vec2{0, 0}));
  EXPECT_EQ(ballAt(), pausedAt);
  pressBack();
  ASSERT_EQ(g.phase(), BattlePhase::Playing);
  frames(1);
  EXPECT_NEAR(ballBody().velocity().length(), playfield::BallSkills::flightSpeed(g.spd, false), 1e-4f);
  EXPECT_GT(ballBody().velocity().y, 0);
  EXPECT_GT(ballAt().y, pausedAt.y);
}

TEST_F(BattleBall, JumpThrowsNothingWhileTheCardsAreOpenAndThrowsOncePlayRuns) {
  GameManager& g = atTheCards();
  pressJump();
  EXPECT_FALSE(g.ballScript->inPlay);
  EXPECT_EQ(g.numberFire, 0);
  confirmCard();
  pressJump();
  EXPECT_TRUE(g.ballScript->inPlay);
  EXPECT_EQ(g.numberFire, 1);
}

TEST_F(BattleBall, TheThrowButtonThrowsTheRestingBall) {
  GameManager& g = atTheCards();
  confirmCard();
  object("buttonThrow").getComponent<vel::Button>()->onClick.invoke();
  frames(1);
  EXPECT_TRUE(g.ballScript->inPlay);
}

}  // namespace
