// The shadow ball beside the main ball, against the recording stand-in for the battle
// controller: its damage share, resting and the throw with the main ball, its flight
// (spin and speed), its brick and monster hits, the bottom and the pause.
#include "playfield/ball_shadow_script.h"

#include "engine/physics/vector_helpers.h"
#include "playfield/ball_skills.h"
#include "tests/playfield/ball_field.h"

namespace {

using ShadowTest = BallFieldTest;

// Adds a shadow object to the main ball's field. The shadow borrows the main ball's paddle,
// explosion and three drop templates and draws from the same scripted draws, so a test that
// replaces draws steers both balls. The pointers are plain views of objects that the scene holds.
struct ShadowField : BallField {
  playfield::BallShadowScript* shadow = nullptr;
  vel::RigidBody* shadowBody = nullptr;

  explicit ShadowField(int32_t level) : BallField(withShadow(level)) {
    {
      vel::Scene::Batch batch(scene);
      auto& o = scene.createObject("ballShadow");
      o.setTag("ballShadow");
      shadowBody = &o.addComponent<vel::RigidBody>();
      shadowBody->setGravityScale(0);
      auto& circle = o.addComponent<vel::CircleCollider>();
      circle.setRadius(kBallRadius);
      circle.setBounciness(1);
      circle.setFriction(0);
      shadow = &o.addComponent<playfield::BallShadowScript>();
      shadow->paddle = ball->paddle;
      shadow->trail = &scene.createObject("trailShadow", &o);
      shadow->explosion = ball->explosion;
      shadow->dropCoin = ball->dropCoin;
      shadow->dropItem = ball->dropItem;
      shadow->dropLife = ball->dropLife;
      shadow->draws = &draws;
    }
    // One step lets the new object go through a frame before a test touches it. Clearing the calls
    // afterwards keeps setup out of what the tests count.
    engine.step();
    battle->calls.clear();
  }
  // Static because it runs in the base class's initialiser, before this struct's own members
  // exist.
  static SkillData withShadow(int32_t level) {
    SkillData s;
    s.skillSPD4 = level;
    return s;
  }
  // Calls the contact handler directly, so a hit needs no real collision from physics. Just the
  // object and its collider are filled in.
  void contact(vel::GameObject& other) {
    vel::Collision c;
    c.gameObject = &other;
    c.collider = other.getComponent<vel::Collider>();
    shadow->onCollisionEnter(c);
  }
  vel::Vec2 direction(const vel::RigidBody& b) const { return vel::normalizedOrZero(b.velocity()); }
};

TEST(ShadowDamage, AShareOfTheHeroDamageByLevel) {
  EXPECT_EQ(playfield::BallShadowScript::damageAt(1, 7), 6);  // ceil(5.25)
  EXPECT_EQ(playfield::BallShadowScript::damageAt(2, 7), 6);  // ceil(5.95)
  EXPECT_EQ(playfield::BallShadowScript::damageAt(3, 7), 7);
  EXPECT_EQ(playfield::BallShadowScript::damageAt(4, 7), 7);  // above 3 counts as 3
  EXPECT_EQ(playfield::BallShadowScript::damageAt(1, 1), 1);
  // 85 percent of 20 is exactly 17, so a product that came out slightly too high would be lifted
  // to 18 by the rounding up.
  EXPECT_EQ(playfield::BallShadowScript::damageAt(2, 20), 17);
}

TEST_F(ShadowTest, ItRestsBesideTheMainBallAndIsThrownWithItAlongTheSameAimOnce) {
  ShadowField t(1);
  EXPECT_TRUE(t.battle->state.isShadow);
  t.battle->state.damage = 7;
  t.frames(1);
  EXPECT_EQ(t.shadow->shadowDamage, 6);
  const vel::Vec3 rest = t.ball->paddle->transform().position();
  // The two balls rest 0.4 apart, each 0.2 from the paddle's centre, at the paddle's height.
  EXPECT_NEAR(t.shadow->transform().position().x, rest.x + 0.2f, 1e-5f);
  EXPECT_NEAR(t.ball->transform().position().x, rest.x - 0.2f, 1e-5f);
  EXPECT_NEAR(t.shadow->transform().position().y, rest.y, 1e-5f);

  t.paddle->curRot = 30;
  t.ball->touchLaunchBall();
  EXPECT_TRUE(t.shadow->trail->activeSelf());
  t.frames(2);
  ASSERT_TRUE(t.shadow->inPlay);
  EXPECT_EQ(t.shadow->speed, t.battle->state.speed);
  const vel::Vec2 aim = t.direction(*t.shadowBody);
  EXPECT_NEAR(aim.x, t.direction(*t.body).x, 1e-4f);
  EXPECT_NEAR(aim.y, t.direction(*t.body).y, 1e-4f);
  // A paddle turned by 30 gives x = -sin(30°) = -0.5: a positive turn leans the throw to the left.
  EXPECT_NEAR(aim.x, -std::sin(vel::degToRad(30)), 1e-4f);

  // Its speed is the main ball's normal one, a Break Ball charge or not, and it spins.
  t.ball->breakATK = 5;
  const float angle = t.shadowBody->angle();
  t.frames(1);
  EXPECT_NEAR(t.shadowBody->velocity().length(), playfield::BallSkills::flightSpeed(t.battle->state.spd, false), 1e-4f);
  // The angle falls by 15 a frame. The correction covers a wrap past zero: from 5 to 350 the
  // difference is -345, and adding 360 gives 15.
  float turned = angle - t.shadowBody->angle();
  if (turned < 0) turned += 360;
  EXPECT_NEAR(turned, 15, 1e-3f);

  // A second throw of the main ball while it flies leaves it on its way.
  t.shadowBody->setVelocity({7, 0});
  // The main ball is put back to rest and thrown again with the paddle straight. A shadow thrown
  // again would fly straight up with x near 0, so an x of 1 shows that it kept its sideways
  // course.
  t.ball->inPlay = false;
  t.frames(1);
  t.paddle->curRot = 0;
  t.ball->touchLaunchBall();
  t.frames(1);
  EXPECT_NEAR(t.direction(*t.shadowBody).x, 1, 1e-4f);
}

TEST_F(ShadowTest, ItsBrickHitsDealItsShareWithoutTheMainBallsEventRules) {
  ShadowField t(1);
  t.battle->state.damage = 7;
  t.frames(1);
  // Setting the flag by hand skips the throw, since the contacts below are made by hand as well.
  t.shadow->inPlay = true;
  auto& tree = t.brick("christmastree", 10, {0, 1});
  t.frames(1);
  t.battle->calls.clear();
  t.contact(tree.gameObject());
  // A hero damage of 7 at level 1 gives a share of 6, which leaves 4 of the 10 hits.
  EXPECT_EQ(tree.hitsToBreak, 4);
  EXPECT_TRUE(t.named("christmasbox").empty()) << "no gift box";
  EXPECT_EQ(t.count("playBounceBrick()"), 1);

  // Six hits against a share of 6 reach exactly zero, which already breaks the brick.
  auto& stone = t.brick("stone", 6, {1, 1});
  t.frames(1);
  t.draws = vel::ScriptedDraws({99, 99});  // no gold, no life; no Brick Regeneration roll
  t.battle->calls.clear();
  t.contact(stone.gameObject());
  EXPECT_TRUE(stone.destroyed());
  EXPECT_EQ(t.count("playDestroyBrick()"), 1);
  EXPECT_EQ(t.count("UpdateNumberOfBricks()"), 1);
  EXPECT_EQ(t.count("playBurn()"), 0);
  EXPECT_EQ(t.draws.unused(), 0u);

  auto& m = t.monster(20, {-1, 1});
  t.frames(1);
  t.contact(m.gameObject());
  // The monster loses the same share as a brick does: 20 - 6 = 14.
  EXPECT_EQ(m.hp, 14);
}

TEST_F(ShadowTest, LostAtTheBottomItCostsNothingAndRestsAgain) {
  ShadowField t(2);
  t.frames(1);
  t.shadow->inPlay = true;
  t.shadowBody->setVelocity({0, -7});
  auto& bottom = t.wall("bottom", {0, -6}, {10, 0.2f}, true);
  t.battle->calls.clear();
  t.shadow->onTriggerEnter(*bottom.getComponent<vel::Collider>());
  EXPECT_FALSE(t.shadow->inPlay);
  EXPECT_FALSE(t.shadow->trail->activeSelf());
  // An empty call list means the controller heard nothing at all, neither a lost life nor a sound.
  EXPECT_TRUE(t.battle->calls.empty());
  t.frames(1);
  EXPECT_EQ(t.shadowBody->velocity(), (vel::Vec2{0, 0}));
}

TEST_F(ShadowTest, AfterAPauseItGoesOnStraightUpOrDownAndUpBeforeAnyContact) {
  for (const char* direction : {"up", "down", ""}) {
    SCOPED_TRACE(direction);
    ShadowField t(3);
    t.frames(1);
    t.shadow->inPlay = true;
    t.shadow->speed = 100;
    // The empty string stands for a ball that has touched nothing yet; it must go up, as "up"
    // does.
    t.shadow->Ydirection = direction;
    t.shadow->isPause = true;
    t.frames(1);
    EXPECT_EQ(t.shadowBody->velocity(), (vel::Vec2{0, 0}));
    // Resuming goes through the main ball, which has to clear the shadow's pause flag too.
    t.ball->returnFromPause();
    EXPECT_FALSE(t.shadow->isPause);
    t.frames(1);
    const float vy = t.shadowBody->velocity().y;
    EXPECT_EQ(vy > 0, std::string(direction) != "down") << vy;
    EXPECT_NEAR(t.shadowBody->velocity().x, 0, 1e-5f);
  }
}

}  // namespace
