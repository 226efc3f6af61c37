// Bodies in motion: bouncing balls keep their speed and stay in the playfield, fast
// balls do not tunnel, bullets sweep against moving bodies, bodies turn, forces act over
// one step, bodies and transforms follow each other, and runs repeat exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "playfield_kit.h"

namespace {

using kit::at;
using vel::Engine;
using vel::Vec2;

// Width and height of the walled playfield, with its lower left corner at the origin.
constexpr float kW = 5.4f, kH = 9.6f;

struct BoxRun {
  const char* name;
  Vec2 velocity;
  float radius;
};

// The test framework finds this by its name and prints the run's name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const BoxRun& r, std::ostream* os) { *os << r.name; }

class BallInBox : public ::testing::TestWithParam<BoxRun> {};

// Small losses or gains at a bounce add up over minutes, so the run is long and the speed is
// watched on the way, not just at the end.
TEST_P(BallInBox, KeepsItsSpeedForMinutesAndNeverLeaves) {
  const BoxRun run = GetParam();
  Engine e;
  kit::walls(e.scene(), kW, kH);
  vel::RigidBody& rb = kit::ball(e.scene(), "ball", {1.3f, 2.1f}, run.velocity, run.radius);
  const float speed = run.velocity.length();
  // With the step of 0.02 s that the force test works with, this is 3 * 60 * 50 = 9000 frames.
  const int frames = 3 * 60 * Engine::kFramesPerSecond;  // three minutes
  // The extremes are kept over the whole run, so a speed that drifts away and comes back is still
  // noticed.
  float slowest = speed, fastest = speed;
  for (int f = 0; f < frames; ++f) {
    e.step();
    const Vec2 p = at(rb.gameObject());
    // The ball's centre is checked, with asserts, so that an escape stops the run at the first bad
    // frame and reports its number.
    ASSERT_GE(p.x, 0.0f) << "frame " << f;
    ASSERT_LE(p.x, kW) << "frame " << f;
    ASSERT_GE(p.y, 0.0f) << "frame " << f;
    ASSERT_LE(p.y, kH) << "frame " << f;
    const float v = rb.velocity().length();
    slowest = std::min(slowest, v);
    fastest = std::max(fastest, v);
  }
  // One percent of the starting speed is allowed in either direction: about 0.036 for
  // slow_diagonal, whose speed is about 3.61.
  EXPECT_NEAR(slowest, speed, speed * 0.01f);
  EXPECT_NEAR(fastest, speed, speed * 0.01f);
}

// The runs range from slow to fast, and add two awkward directions: one almost along the floor and
// one straight at floor and ceiling.
INSTANTIATE_TEST_SUITE_P(Runs, BallInBox,
                         ::testing::Values(BoxRun{"slow_diagonal", {2.0f, 3.0f}, 0.1f},
                                           BoxRun{"game_speed", {-4.2f, 5.1f}, 0.12f},
                                           BoxRun{"break_ball_speed", {9.0f, -12.0f}, 0.1f},
                                           BoxRun{"shallow", {14.9f, 0.4f}, 0.08f},
                                           BoxRun{"straight_up", {0.0f, 15.0f}, 0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A ball flying at a thin obstacle must bounce off it, never come out on the far side.
struct TunnelCase {
  const char* name;
  float speed;
  bool bullet;
  bool kinematicShield;  // else a static brick
};

void PrintTo(const TunnelCase& c, std::ostream* os) { *os << c.name; }

class FastBall : public ::testing::TestWithParam<TunnelCase> {};

// At 60 units a second the ball moves 1.2 units in a step, while the obstacle is 0.02 thick and
// the ball 0.1 across. Looking only at where bodies stand after a step would let it jump clean
// over.
TEST_P(FastBall, BouncesOffAThinObstacle) {
  const TunnelCase c = GetParam();
  Engine e;
  vel::Scene& s = e.scene();
  // Stays null for the brick, which is how the loop knows that there is nothing to move.
  vel::RigidBody* shield = nullptr;
  vel::GameObject* obstacle;
  if (c.kinematicShield) {
    // The shield starts far below the ball's target height and is brought up by the loop.
    auto& o = kit::object(s, "shield", {2.7f, -3.0f}, "paddle");
    shield = &o.addComponent<vel::RigidBody>();
    shield->setType(vel::BodyType::Kinematic);
    o.addComponent<vel::BoxCollider>().setSize({1.0f, 0.02f});
    obstacle = &o;
  } else {
    obstacle = &kit::staticBox(s, "brick", {2.7f, 1.0f}, {1.0f, 0.02f}).gameObject();
  }
  vel::RigidBody& rb = kit::ball(s, "ball", {2.7f, 9.0f}, {0.0f, -c.speed}, 0.05f, c.bullet);
  // The slower ball needs about 8 / 15 s, or 27 frames, to come down, so 100 frames leave ample
  // time to bounce.
  for (int f = 0; f < 100; ++f) {
    if (shield) {
      // The shield follows a finger: it jumps into the ball's way and on along it.
      const float x = 2.7f + 0.02f * static_cast<float>(f % 7);
      // The shield waits at -3 for two frames and then jumps to 1. Its x wanders by at most 0.12,
      // so its half width of 0.5 still covers the ball's path at 2.7.
      shield->teleport({x, f < 2 ? -3.0f : 1.0f});
    }
    e.step();
    // Checked after every step, so a ball that passed through and came back would not go
    // unnoticed.
    ASSERT_GT(at(rb.gameObject()).y, at(*obstacle).y) << "frame " << f;
  }
  EXPECT_GT(rb.velocity().y, 0.0f);
}

// The row without the bullet flag hits a static brick, where the sweep must work without the flag.
// Both rows with a moving shield set it.
INSTANTIATE_TEST_SUITE_P(Cases, FastBall,
                         ::testing::Values(TunnelCase{"brick_15", 15.0f, true, false},
                                           TunnelCase{"brick_60_no_bullet", 60.0f, false, false},
                                           TunnelCase{"shield_15", 15.0f, true, true},
                                           TunnelCase{"shield_60", 60.0f, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two dynamic bodies meet by a sweep only when one of them is a bullet: a fast ball
// against a thin, heavy plank (a moving shield or a boss's wing).
TEST(Bullet, AFastBallStopsAtAThinDynamicPlankOnlyAsABullet) {
  // The last row is the control: without the flag the ball is expected to pass through, which
  // proves that the other rows succeed because of it.
  const struct {
    const char* name;
    bool bullet;
    bool setOnceMoving;  // switched on after the body took part in a step
    bool bounces;
  } cases[] = {
      {"bullet", true, false, true},
      {"bullet once moving", true, true, true},
      {"no bullet", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine e;
    vel::Scene& s = e.scene();
    auto& plank = kit::object(s, "plank", {2.7f, 1.0f});
    auto& plankBody = plank.addComponent<vel::RigidBody>();
    // Without gravity and with a large mass, the plank stays almost where it is, so its own
    // movement cannot explain the outcome.
    plankBody.setGravityScale(0);
    plankBody.setMass(1000);
    plank.addComponent<vel::BoxCollider>().setSize({1.0f, 0.02f});
    // For the late case the ball is created without the flag, which is then set after one step.
    // The setting must also reach a body that is already being simulated.
    vel::RigidBody& ball = kit::ball(s, "ball", {2.7f, 9.0f}, {0.0f, -60.0f}, 0.05f, c.bullet && !c.setOnceMoving);
    if (c.setOnceMoving) {
      e.step();
      ball.setBullet(true);
    }
    EXPECT_EQ(ball.isBullet(), c.bullet);
    // At 1.2 units a step the ball covers the 8 units to the plank in the seventh step, so 30
    // steps settle the matter.
    e.run(30);
    // Position and direction must agree: a bounced ball is above the plank and rising, a missed
    // one is below it and still falling.
    EXPECT_EQ(at(ball.gameObject()).y > at(plank).y, c.bounces);
    EXPECT_EQ(ball.velocity().y > 0, c.bounces);
  }
}

TEST(AngularVelocity, TurnsTheBodyAndItsObjectInDegreesASecond) {
  Engine e;
  auto& o = kit::object(e.scene(), "wheel", {0, 0});
  auto& rb = o.addComponent<vel::RigidBody>();
  rb.setGravityScale(0);
  o.addComponent<vel::BoxCollider>().setSize({1, 0.2f});
  rb.setAngularVelocity(-90);  // clockwise
  // Fifty steps of 0.02 s make one second, so the wheel turns by -90 degrees. Both the body and
  // the transform report that as 270.
  e.run(50);
  EXPECT_NEAR(rb.angularVelocity(), -90.0f, 1e-3f);
  EXPECT_NEAR(rb.angle(), 270.0f, 0.01f);
  EXPECT_NEAR(o.transform().rotation(), 270.0f, 0.01f);
  // NaN is logged and dropped, and the former speed stays in force.
  rb.setAngularVelocity(NAN);
  EXPECT_NE(vel::lastLogLine().find("angular velocity ignored"), std::string::npos);
  EXPECT_NEAR(rb.angularVelocity(), -90.0f, 1e-3f);
  // Zero is an ordinary value: it stops the wheel and leaves the angle as it was.
  rb.setAngularVelocity(0);
  e.run(10);
  EXPECT_NEAR(rb.angle(), 270.0f, 0.01f);
}

TEST(Force, ActsOverTheNextStepOnlyAndScalesWithMass) {
  struct Row {
    float mass;
    Vec2 force;
  };
  // The rows vary mass, direction and sign, so that neither a missing division by the mass nor
  // swapped axes can pass.
  for (Row r : {Row{1.0f, {100.0f, 0.0f}}, Row{2.0f, {0.0f, 500.0f}}, Row{0.5f, {-30.0f, 40.0f}}}) {
    Engine e;
    auto& o = kit::object(e.scene(), "body", {0, 0});
    auto& rb = o.addComponent<vel::RigidBody>();
    o.addComponent<vel::CircleCollider>().setRadius(0.3f);  // the collider's area does not change the mass
    rb.setGravityScale(0);
    rb.setMass(r.mass);
    rb.addForce(r.force);
    rb.addForce(r.force);  // forces of one frame add up
    e.step();
    // Two equal forces act for 0.02 s on the mass. For the second row that is 500 * 2 * 0.02 / 2 =
    // 10 units a second upwards.
    const Vec2 expected = r.force * (2.0f * 0.02f / r.mass);
    EXPECT_NEAR(rb.velocity().x, expected.x, 1e-4f) << "mass " << r.mass;
    EXPECT_NEAR(rb.velocity().y, expected.y, 1e-4f) << "mass " << r.mass;
    e.step();  // no force any more: the velocity stays
    EXPECT_NEAR(rb.velocity().x, expected.x, 1e-4f);
    EXPECT_NEAR(rb.velocity().y, expected.y, 1e-4f);
  }
}

TEST(Force, BadValuesAreRefusedAndChangeNothing) {
  Engine e;
  auto& rb = kit::object(e.scene(), "body", {0, 0}).addComponent<vel::RigidBody>();
  rb.setGravityScale(0);
  rb.setMass(0);
  EXPECT_NE(vel::lastLogLine().find("mass"), std::string::npos);
  rb.setMass(-2);
  // Zero and the negative mass were both refused, so the body still has its starting mass of 1.
  EXPECT_FLOAT_EQ(rb.mass(), 1.0f);
  rb.addForce({NAN, 0});
  // One bad component spoils the whole vector: the valid 1 must not be taken over for y. The force
  // and teleport around it mix a good and a bad number in the same way.
  rb.setVelocity({INFINITY, 1});
  rb.teleport({0, NAN});
  // The step gives a value that had slipped through the chance to show up in velocity or position.
  e.step();
  EXPECT_EQ(rb.velocity(), Vec2(0, 0));
  EXPECT_EQ(at(rb.gameObject()), Vec2(0, 0));
}

TEST(Gravity, PullsByTheBodysScale) {
  Engine e;
  auto& world = e.service<vel::PhysicsWorld>();
  world.setGravity({0, -10});
  auto& falling = kit::object(e.scene(), "falling", {0, 0}).addComponent<vel::RigidBody>();
  auto& floating = kit::object(e.scene(), "floating", {3, 0}).addComponent<vel::RigidBody>();
  floating.setGravityScale(0);
  e.run(50);
  // One second at -10 gives a speed of -10. The ideal fall is 5 units, and the looser bound of -4
  // leaves room for the way the step adds it up.
  EXPECT_NEAR(falling.velocity().y, -10.0f, 1e-3f);
  EXPECT_LT(at(falling.gameObject()).y, -4.0f);
  // The body with scale 0 is compared exactly: it must feel no pull at all.
  EXPECT_EQ(floating.velocity(), Vec2(0, 0));
  EXPECT_EQ(at(floating.gameObject()), Vec2(3, 0));
}

TEST(Transform, FollowsTheBodyAndTheBodyFollowsMovesByGameCode) {
  Engine e;
  vel::Scene& s = e.scene();
  auto& mover = kit::object(s, "mover", {1, 1});
  auto& rb = mover.addComponent<vel::RigidBody>();
  rb.setType(vel::BodyType::Kinematic);
  rb.setVelocity({1, 0});
  e.step();
  // One unit a second over a step of 0.02 s moves the object from 1 to 1.02.
  EXPECT_NEAR(at(mover).x, 1.02f, 1e-5f);

  // Game code moves the transform: the body jumps there and goes on from it.
  mover.transform().setPosition({3, 2, 5});
  e.step();
  EXPECT_NEAR(at(mover).x, 3.02f, 1e-5f);
  EXPECT_FLOAT_EQ(at(mover).y, 2.0f);
  EXPECT_FLOAT_EQ(mover.transform().position().z, 5.0f);  // depth is the object's own

  // A static collider moved by game code is found where it now stands.
  std::vector<kit::Heard> log;
  auto& wall = kit::staticBox(s, "wall", {-5, 0}, {0.2f, 4});
  auto& ball = kit::ball(s, "ball", {0, 0}, {-3, 0});
  kit::listen(ball.gameObject(), log);
  // The wall takes part in one step at -5 before it is moved, so the change reaches a world that
  // already knows the collider.
  e.step();
  // The wall is 0.2 wide, so its right face now stands at -0.1, in the way of the ball moving
  // left. Left at -5 in the physics world, it would not be hit within five steps.
  wall.transform().setPosition({-0.2f, 0, 0});
  e.run(5);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].other, "wall");
  EXPECT_GT(ball.velocity().x, 0.0f);
}

// Writing the body's pose back after a step could change the last bits of a float, so an unmoved
// body must leave the transform as it is. The comparisons below are exact for that reason.
TEST(Transform, ResetsNothingWhileABodyStandsStill) {
  Engine e;
  auto& o = kit::object(e.scene(), "still", {0.1f, 0.7f});
  o.transform().setRotation(30.0f);
  auto& rb = o.addComponent<vel::RigidBody>();
  rb.setType(vel::BodyType::Kinematic);
  e.run(20);
  // Exactly the values game code set: the stuck guard of the ball compares them exactly.
  EXPECT_EQ(o.transform().position(), vel::Vec3(0.1f, 0.7f, 0));
  EXPECT_EQ(o.transform().rotation(), 30.0f);
}

TEST(Teleport, MovesBodyAndObjectAtOnceAndKeepsTheVelocity) {
  Engine e;
  auto& rb = kit::ball(e.scene(), "ball", {0, 0}, {2, 0});
  rb.teleport({4, 4});
  // No step has run yet: teleport updates the object and the body in the call itself.
  EXPECT_EQ(at(rb.gameObject()), Vec2(4, 4));
  EXPECT_EQ(rb.position(), Vec2(4, 4));
  e.step();
  // From the new place the ball goes on at its old speed: 4 + 2 * 0.02 = 4.04.
  EXPECT_NEAR(at(rb.gameObject()).x, 4.04f, 1e-5f);
  EXPECT_EQ(rb.velocity(), Vec2(2, 0));
  // Turning works the same way, with both sides agreeing before the next step.
  rb.setAngle(90);
  EXPECT_FLOAT_EQ(rb.gameObject().transform().rotation(), 90.0f);
  EXPECT_FLOAT_EQ(rb.angle(), 90.0f);
}

TEST(BounceThreshold, SlowApproachesStickUnlessTheThresholdIsLowered) {
  // The ball approaches at 0.5, which lies between the two thresholds: below 1.0 it loses its
  // bounce, above 0.1 it keeps it.
  for (float threshold : {1.0f, 0.1f}) {
    Engine e;
    auto& floor = kit::staticBox(e.scene(), "floor", {0, -0.1f}, {4, 0.2f});
    auto& rb = kit::ball(e.scene(), "ball", {0, 0.3f}, {0, -0.5f});
    // Both colliders get the same threshold, so the result does not depend on how the values of a
    // touching pair are combined.
    rb.gameObject().getComponent<vel::Collider>()->setBounceThreshold(threshold);
    floor.setBounceThreshold(threshold);
    // The floor's top is at 0, and falling 0.3 at 0.5 units a second takes at most 30 steps, so 50
    // are enough for the contact.
    e.run(50);
    if (threshold < 0.5f) {
      EXPECT_NEAR(rb.velocity().y, 0.5f, 0.01f) << "threshold " << threshold;
    } else {
      EXPECT_NEAR(rb.velocity().y, 0.0f, 0.01f) << "threshold " << threshold;
    }
  }
}

// A scripted run: balls, a moving shield, forces and teleports. Its positions as bytes.
std::vector<float> scriptedRun() {
  // A new engine for each call, so nothing is carried over from the run before.
  Engine e;
  vel::Scene& s = e.scene();
  kit::walls(s, kW, kH);
  for (int i = 0; i < 20; ++i) {
    // The bricks stand nine to a row: two full rows at 6.0 and 6.3 and the last two bricks at 6.6.
    const Vec2 at{0.5f + 0.5f * static_cast<float>(i % 9), 6.0f + 0.3f * static_cast<float>(i / 9)};
    kit::staticBox(s, "brick" + std::to_string(i), at, {0.45f, 0.25f});
  }
  auto& shieldObject = kit::object(s, "shield", {2.7f, 1.0f}, "paddle");
  auto& shield = shieldObject.addComponent<vel::RigidBody>();
  shield.setType(vel::BodyType::Kinematic);
  shieldObject.addComponent<vel::BoxCollider>().setSize({1.0f, 0.1f});
  auto& a = kit::ball(s, "a", {1.0f, 2.0f}, {3.0f, 6.0f});
  auto& b = kit::ball(s, "b", {4.0f, 3.0f}, {-5.0f, 4.0f});
  std::vector<float> out;
  for (int f = 0; f < 1500; ++f) {
    // The shield's place is computed from the frame number and not from a clock, which keeps the
    // script repeatable. It swings between about 0.7 and 4.7.
    shield.teleport({2.7f + 2.0f * std::sin(static_cast<float>(f) * 0.05f), 1.0f});
    // Ball a is pushed at frames 0, 97, 194 and so on up to 1455, which makes 16 pushes.
    if (f % 97 == 0) a.addForce({40.0f, 300.0f});
    e.step();
    // Four floats for each of two balls over 1500 frames give 12000 values. Recording along the
    // way also catches runs that part and meet again.
    for (auto* rb : {&a, &b}) {
      const vel::Vec3 p = rb->gameObject().transform().position();
      out.push_back(p.x);
      out.push_back(p.y);
      out.push_back(rb->velocity().x);
      out.push_back(rb->velocity().y);
    }
  }
  return out;
}

TEST(Determinism, TheSameScriptGivesBitIdenticalPositions) {
  const std::vector<float> first = scriptedRun();
  const std::vector<float> second = scriptedRun();
  // The sizes must match first, because the comparison below reads the first run's length from
  // both buffers.
  ASSERT_EQ(first.size(), second.size());
  // Comparing bytes is stricter than comparing floats: even 0 against -0 would count as a
  // difference.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

}  // namespace
