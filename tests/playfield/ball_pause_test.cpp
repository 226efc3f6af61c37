// What the balls do when the battle controller lifts a pause and ends a level, against a
// recording stand-in for the controller.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/rigid_body.h"
#include "playfield/ball_script.h"
#include "tests/playfield/fake_battle_link.h"

namespace {

// Fixture with a main ball and a shadow ball that have bodies but no colliders, and no gravity. A
// vertical speed can therefore come only from the push under test, not from a fall or a bounce.
class BallPause : public ::testing::Test {
 protected:
  vel::Engine engine;
  vel::Scene& scene = engine.scene();
  FakeBattleLink* battle = nullptr;
  playfield::BallScript* ball = nullptr;
  playfield::BallShadowScript* shadow = nullptr;
  vel::GameObject* blink = nullptr;

  BallPause() {
    {
      vel::Scene::Batch batch(scene);
      battle = &scene.createObject("GameManager").addComponent<FakeBattleLink>();
      auto& ballObject = scene.createObject("ball");
      ballObject.addComponent<vel::RigidBody>().setGravityScale(0);
      ball = &ballObject.addComponent<playfield::BallScript>();
      blink = &scene.createObject("ballBlink", &ballObject);
      blink->setActive(false);
      ball->ballBlink = blink;
      auto& shadowObject = scene.createObject("ballShadow");
      shadowObject.transform().setPosition({1, 0, 0});
      shadowObject.addComponent<vel::RigidBody>().setGravityScale(0);
      shadow = &shadowObject.addComponent<playfield::BallShadowScript>();
    }
    engine.step();
  }
  static float verticalSpeed(const vel::Component& c) {
    return c.gameObject().getComponent<vel::RigidBody>()->velocity().y;
  }
};

TEST_F(BallPause, AfterAPauseEachBallGoesOnStraightTheWayItWasGoingAndTheShadowOnlyWhenItFlies) {
  // The signs are +1 for up, -1 for down and 0 for no push; shadowStillPaused is the pause flag
  // expected on the shadow afterwards.
  struct Case {
    const char* direction;
    const char* shadowDirection;
    bool isShadow;
    int ballSign;  // of the vertical speed after the push
    int shadowSign;
    bool shadowStillPaused;
  };
  // The first two rows send the balls opposite ways, so each must follow its own direction. In the
  // last row isShadow is off: the shadow gets no push and keeps its pause.
  const Case cases[] = {
      {"up", "down", true, +1, -1, false},
      {"down", "up", true, -1, +1, false},
      {"", "up", true, +1, +1, false},  // no contact yet: on up, as it was thrown
      {"up", "up", false, +1, 0, true},
  };
  // Speeds within 0.0001 of zero count as standing still, so rounding is not taken for a push.
  auto sign = [](float v) { return v > 1e-4f ? 1 : v < -1e-4f ? -1 : 0; };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.direction) + "/" + c.shadowDirection + (c.isShadow ? " with shadow" : ""));
    // The cases share one pair of balls, so the speed left by the case before is taken away first.
    for (auto* body :
         {ball->gameObject().getComponent<vel::RigidBody>(), shadow->gameObject().getComponent<vel::RigidBody>()})
      body->setVelocity({0, 0});
    battle->state.isShadow = c.isShadow;
    engine.step();  // the shadow ball takes part in play only while isShadow is set
    ball->Ydirection = c.direction;
    ball->speed = 100;
    shadow->Ydirection = c.shadowDirection;
    shadow->speed = 100;
    shadow->isPause = true;
    shadow->inPlay = true;  // paused in flight
    // Only the main ball is told; the shadow's pause has to be lifted through it. The speeds are
    // read a frame later.
    ball->returnFromPause();
    engine.step();
    EXPECT_EQ(sign(verticalSpeed(*ball)), c.ballSign);
    EXPECT_EQ(sign(verticalSpeed(*shadow)), c.shadowSign);
    EXPECT_EQ(shadow->isPause, c.shadowStillPaused);
  }
}

// The skill is raised after the ball has started, so the check must read the controller's current
// skills and not a value kept from start-up.
TEST_F(BallPause, TheBreakBallGlowComesOnlyWithTheSkill) {
  ball->checkBreakBallActive();
  EXPECT_FALSE(blink->activeSelf());
  battle->skills.skillSPD3 = 1;
  ball->checkBreakBallActive();
  EXPECT_TRUE(blink->activeSelf());
}

}  // namespace
