// Collision and trigger reports: what each side hears, when, how often and in which
// order; filters, disabled colliders and objects marked for destruction.
#include <gtest/gtest.h>

#include "playfield_kit.h"

namespace {

using kit::Heard;
using vel::Engine;
using vel::Vec2;

// Flattens each report to "hearer<kind>other". The listeners of a test share one log, so comparing
// these strings checks the order of delivery as well as the content.
std::vector<std::string> who(const std::vector<Heard>& log) {
  std::vector<std::string> out;
  for (const Heard& h : log) out.push_back(h.who + "<" + h.what + ">" + h.other);
  return out;
}

TEST(CollisionEnter, BothSidesHearOnceAfterTheBounceWithPointAndNormal) {
  Engine e;
  std::vector<Heard> log;
  vel::Scene& s = e.scene();
  // Centred at -0.1 and 0.2 high, so its top lies at y = 0, where the contact point is expected.
  auto& floor = kit::staticBox(s, "floor", {0, -0.1f}, {4, 0.2f});
  kit::listen(floor.gameObject(), log);
  auto& rb = kit::ball(s, "ball", {0.3f, 1.0f}, {0, -6});
  kit::listen(rb.gameObject(), log);
  e.run(30);

  // The floor was created first and so hears first; the ASSERT guards the two indexed reads below.
  ASSERT_EQ(who(log), (std::vector<std::string>{"floor<collision>ball", "ball<collision>floor"}));
  const Heard& f = log[0];
  const Heard& b = log[1];
  EXPECT_NEAR(b.ownVelocity.y, 6.0f, 0.01f);  // read in the handler: already bounced
  EXPECT_NEAR(b.ownVelocity.x, 0.0f, 1e-4f);
  ASSERT_EQ(b.collision.pointCount, 1);
  EXPECT_NEAR(b.collision.point().x, 0.3f, 1e-4f);
  EXPECT_NEAR(b.collision.point().y, 0.0f, 0.02f);
  EXPECT_NEAR(b.collision.normal.y, 1.0f, 1e-5f);  // from the floor towards the ball
  EXPECT_NEAR(f.collision.normal.y, -1.0f, 1e-5f);
  // Each side gets its own velocity minus the other's, from before the bounce: 0 - (-6) = 6 for
  // the floor, -6 - 0 = -6 for the ball.
  EXPECT_NEAR(b.collision.relativeVelocity.y, -6.0f, 0.01f);  // as they met
  EXPECT_NEAR(f.collision.relativeVelocity.y, 6.0f, 0.01f);
  EXPECT_EQ(b.collision.collider, &floor);
  // The floor has a collider but no body, so the ball is told of the collider alone.
  EXPECT_EQ(b.collision.rigidBody, nullptr);
  EXPECT_EQ(b.collision.ownCollider, rb.gameObject().getComponent<vel::Collider>());
  EXPECT_EQ(f.collision.rigidBody, &rb);
  EXPECT_EQ(f.collision.gameObject->tag(), "ball");
}

TEST(CollisionEnter, ARestingContactReportsOnceAndAFreshTouchAgain) {
  Engine e;
  std::vector<Heard> log;
  vel::Scene& s = e.scene();
  e.service<vel::PhysicsWorld>().setGravity({0, -10});
  kit::staticBox(s, "floor", {0, -0.1f}, {4, 0.2f}, 0, 0.4f);
  auto& o = kit::object(s, "crate", {0, 0.5f});
  auto& rb = o.addComponent<vel::RigidBody>();
  o.addComponent<vel::BoxCollider>().setSize({0.5f, 0.5f});
  kit::listen(o, log);
  // The crate's underside starts 0.25 above the floor. Frames after the landing must add nothing,
  // though the contact lasts through all of them.
  e.run(150);  // falls, lands, rests
  EXPECT_EQ(log.size(), 1u);
  EXPECT_NEAR(rb.velocity().y, 0.0f, 1e-3f);
  // Lifting the crate ends the contact, so the second landing counts as a new one.
  rb.teleport({0, 2});
  e.run(100);
  EXPECT_EQ(log.size(), 2u);
}

// The box sits on a child object while the body is on its parent. Both objects listen, so one
// touch must give two entries in the log.
TEST(CollisionEnter, AColliderBelowItsBodyTellsBothObjectsAndFollowsTheirScale) {
  Engine e;
  std::vector<Heard> log;
  vel::Scene& s = e.scene();
  auto& shield = kit::object(s, "shield", {0, 0}, "paddle");
  kit::listen(shield, log);
  auto& holder = s.createObject("shieldCollider", &shield);
  auto& box = holder.addComponent<vel::BoxCollider>();  // before the body: found all the same
  box.setSize({1.0f, 0.1f});
  auto& body = shield.addComponent<vel::RigidBody>();
  body.setType(vel::BodyType::Kinematic);
  kit::listen(holder, log);
  e.step();
  EXPECT_NEAR(box.bounds().size().x, 1.0f, 1e-5f);

  // A wider shield: the ball at x 0.8 only meets it once the scale has grown.
  holder.transform().setLocalScale({1.9f, 1.6f, 1});
  // Read before the next step: 1.0 * 1.9 wide and 0.1 * 1.6 high. The half width of 0.95 now
  // reaches past x 0.8, where 0.5 did not.
  EXPECT_NEAR(box.bounds().size().x, 1.9f, 1e-5f);
  EXPECT_NEAR(box.bounds().size().y, 0.16f, 1e-5f);
  auto& ball = kit::ball(s, "ball", {0.8f, 1.0f}, {0, -6});
  e.run(30);
  // The object holding the collider hears before the one holding the body. The ball has no
  // listener here, so its own side is not in the log.
  ASSERT_EQ(who(log), (std::vector<std::string>{"shieldCollider<collision>ball", "shield<collision>ball"}));
  EXPECT_EQ(log[0].collision.ownCollider, &box);
  EXPECT_GT(ball.velocity().y, 0.0f);
  EXPECT_EQ(box.attachedBody(), &body);

  // Moving the body's object carries the child collider along.
  body.teleport({3, 0});
  // The body was teleported, not the child, so the step is there to let the new place reach the
  // collider.
  e.step();
  EXPECT_NEAR(box.bounds().center().x, 3.0f, 1e-5f);
}

// ---- triggers ----------------------------------------------------------------------

enum class Kind { BodylessTrigger, KinematicTrigger, StaticSolid, DynamicBall, KinematicSolid };

struct TriggerCase {
  const char* name;
  Kind mover;   // starts apart and is moved into `target` by its transform
  Kind target;
};

void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }

// Builds a 0.4 by 0.4 box of the given kind. The two bodyless kinds get no RigidBody at all, and
// DynamicBall is a box too, in spite of its name.
vel::GameObject& make(vel::Scene& s, const std::string& name, Kind k, Vec2 at) {
  auto& o = kit::object(s, name, at);
  if (k == Kind::KinematicTrigger || k == Kind::KinematicSolid) {
    o.addComponent<vel::RigidBody>().setType(vel::BodyType::Kinematic);
  } else if (k == Kind::DynamicBall) {
    auto& rb = o.addComponent<vel::RigidBody>();
    // Keeps it where the test puts it, so that overlaps come from the transform moves alone.
    rb.setGravityScale(0);
  }
  auto& c = o.addComponent<vel::BoxCollider>();
  c.setSize({0.4f, 0.4f});
  c.setTrigger(k == Kind::BodylessTrigger || k == Kind::KinematicTrigger);
  return o;
}

class TriggerEnter : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerEnter, BothSidesHearOnceWhenTheOverlapBeginsAndAgainAfterLeaving) {
  const TriggerCase c = GetParam();
  Engine e;
  std::vector<Heard> log;
  vel::Scene& s = e.scene();
  auto& target = make(s, "target", c.target, {0, 0});
  auto& mover = make(s, "mover", c.mover, {3, 0});
  kit::listen(target, log);
  kit::listen(mover, log);
  // A step with the two apart, so the overlap that follows is a beginning and not the starting
  // state.
  e.step();
  EXPECT_TRUE(log.empty());
  // The half widths add up to 0.2 + 0.2 = 0.4, so centres 0.3 apart overlap by 0.1. Five frames of
  // it must still give one report a side.
  mover.transform().setPosition({0.3f, 0, 0});  // overlapping, not centred
  e.run(5);
  EXPECT_EQ(who(log), (std::vector<std::string>{"target<trigger>mover", "mover<trigger>target"}));
  mover.transform().setPosition({3, 0, 0});
  // Steps while apart let the end of the overlap be noticed; moving straight back would look like
  // one unbroken overlap.
  e.run(2);
  mover.transform().setPosition({0, 0.35f, 0});
  e.step();
  // Two reports from the first overlap and two from the second, which comes in along y and is 0.05
  // deep.
  EXPECT_EQ(log.size(), 4u);
}

// Every pair has at least one trigger, and the mover may be either side. The first pair has no
// body on either object, so the overlap must be found from the colliders alone.
INSTANTIATE_TEST_SUITE_P(
    Pairs, TriggerEnter,
    ::testing::Values(TriggerCase{"trigger_into_trigger", Kind::BodylessTrigger, Kind::BodylessTrigger},
                      TriggerCase{"kinematic_trigger_into_static", Kind::KinematicTrigger, Kind::StaticSolid},
                      TriggerCase{"kinematic_trigger_into_kinematic", Kind::KinematicTrigger, Kind::KinematicSolid},
                      TriggerCase{"static_solid_into_trigger", Kind::StaticSolid, Kind::BodylessTrigger},
                      TriggerCase{"ball_into_static_trigger", Kind::DynamicBall, Kind::BodylessTrigger},
                      TriggerCase{"trigger_into_ball", Kind::KinematicTrigger, Kind::DynamicBall}),
    [](const auto& info) { return std::string(info.param.name); });

// The pickup creeps right by 0.02 a frame while three things are put in its way by different
// means: a teleported body, a newly created static box and a static box moved by its transform.
// Each must be reported in the very frame the outlines first meet.
TEST(TriggerEnter, AMovingTriggerFindsWhatCameToRestInItsWayAtOnce) {
  Engine e;
  std::vector<Heard> log;
  vel::Scene& s = e.scene();
  auto& pickup = make(s, "pickup", Kind::BodylessTrigger, {0, 0});
  auto& pickupBox = *pickup.getComponent<vel::BoxCollider>();
  pickupBox.setSize({0.1f, 0.1f});
  kit::listen(pickup, log);
  auto& ball = kit::ball(s, "ball", {-3, 0}, {0, 0});
  auto& wall = kit::staticBox(s, "wall", {9, 0}, {0.1f, 1});
  std::vector<vel::Collider*> ahead{ball.gameObject().getComponent<vel::Collider>(), &wall};
  // Zero stands for not met yet, which works because the frame count is read after a step.
  std::vector<std::uint64_t> touched(3, 0);  // first frame the outlines meet, by bounds
  for (int f = 0; f < 80; ++f) {
    // The pickup's right edge is at 0.02 * (f + 1) + 0.05. The brick's left edge is at 0.657, so
    // they meet at f = 30; the wall's is at 1.057, met at f = 50. These edges fall between two
    // positions of the pickup, so rounding cannot shift the frame.
    pickup.transform().translate({0.02f, 0, 0});  // pickups move by their transforms
    if (f == 2) ball.teleport({0.357f, 0});       // comes to rest just ahead of it
    // Inserted between ball and wall to keep the list in the order of meeting, which is the order
    // the log is compared in.
    if (f == 3) ahead.insert(ahead.begin() + 1, &kit::staticBox(s, "brick", {0.707f, 0}, {0.1f, 0.1f}));
    if (f == 4) wall.transform().setPosition({1.107f, 0, 0});  // moved ahead of it
    e.step();
    const vel::Bounds p = pickupBox.bounds();
    // Until the brick is in, index 1 would mean the wall, so nothing is noted before all three are
    // listed. No meeting is lost: by then the pickup's edge has only reached about 0.13.
    for (std::size_t i = 0; i < ahead.size() && ahead.size() == 3; ++i) {
      const vel::Bounds b = ahead[i]->bounds();
      if (!touched[i] && p.max.x >= b.min.x && p.min.x <= b.max.x) touched[i] = e.frameCount();
    }
  }
  ASSERT_EQ(who(log), (std::vector<std::string>{"pickup<trigger>ball", "pickup<trigger>brick", "pickup<trigger>wall"}));
  // The log is matched to the list by index, which the ASSERT above makes valid.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(log[i].frame, touched[i]) << log[i].other;
}

TEST(TriggerEnter, ABallPassesThroughATriggerWithoutBouncing) {
  Engine e;
  std::vector<Heard> log;
  auto& bottom = kit::staticBox(e.scene(), "bottom", {0, -1}, {6, 0.2f});
  bottom.setTrigger(true);
  kit::listen(bottom.gameObject(), log);
  auto& ball = kit::ball(e.scene(), "ball", {0, 0}, {0, -7});
  // At speed 7 the ball ends well below the zone at y -1. It is inside for more than one frame,
  // yet one report is expected.
  e.run(40);
  EXPECT_EQ(who(log), (std::vector<std::string>{"bottom<trigger>ball"}));
  // An exact comparison, since a trigger must not touch the velocity at all.
  EXPECT_EQ(ball.velocity(), Vec2(0, -7));
  EXPECT_LT(kit::at(ball.gameObject()).y, -3.0f);
}

TEST(TriggerEnter, ADisabledColliderNeitherHearsNorIsHeardUntilEnabledAgain) {
  Engine e;
  std::vector<Heard> log;
  vel::Scene& s = e.scene();
  auto& zone = make(s, "zone", Kind::BodylessTrigger, {0, 0});
  auto& pickup = make(s, "pickup", Kind::KinematicTrigger, {0, 0});
  kit::listen(zone, log);
  kit::listen(pickup, log);
  auto* pickupCollider = pickup.getComponent<vel::Collider>();
  // Switched off before the first step, so the overlap that exists from the start has not been
  // reported yet.
  pickupCollider->setEnabled(false);
  e.run(3);
  EXPECT_TRUE(log.empty());
  pickupCollider->setEnabled(true);
  // Neither object moved, so enabling alone must bring up the standing overlap, once for each
  // side.
  e.step();
  EXPECT_EQ(log.size(), 2u);

  // A solid collider switched off is passed through.
  auto& wall = kit::staticBox(s, "wall", {2, 3}, {0.2f, 2});
  wall.setEnabled(false);
  auto& ball = kit::ball(s, "ball", {1, 3}, {5, 0});
  kit::listen(ball.gameObject(), log);
  // The ball covers 3 units, from x 1 to 4, and so crosses the wall at x 2 completely.
  e.run(30);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(ball.velocity(), Vec2(5, 0));
}

struct FilterCase {
  std::uint16_t categoryA, maskA, categoryB, maskB;
  bool meet;
};

// A pair meets when each category has a bit in the other's mask. In the third row A's 0x0002 & B's
// mask 0x0001 is 0, so B's refusal alone keeps them apart even though A accepts B.
TEST(Filters, CategoryAndMaskDecideForSolidsAndTriggersAlike) {
  const FilterCase cases[] = {
      {0x0001, 0xFFFF, 0x0001, 0xFFFF, true},   // defaults
      {0x0002, 0x0004, 0x0004, 0x0002, true},   // each in the other's mask
      {0x0002, 0x0004, 0x0004, 0x0001, false},  // B does not take A
      {0x0002, 0x0001, 0x0004, 0x0002, false},  // A does not take B
      {0x0001, 0x0000, 0x0001, 0xFFFF, false},  // A takes nothing
  };
  for (const FilterCase& f : cases) {
    for (bool triggers : {false, true}) {
      Engine e;
      std::vector<Heard> log;
      vel::Scene& s = e.scene();
      auto& wall = kit::staticBox(s, "wall", {1, 0}, {0.2f, 2});
      wall.setTrigger(triggers);
      wall.setCategory(f.categoryA);
      wall.setMask(f.maskA);
      auto& ball = kit::ball(s, "ball", {0, 0}, {5, 0});
      auto* c = ball.gameObject().getComponent<vel::Collider>();
      c->setCategory(f.categoryB);
      c->setMask(f.maskB);
      kit::listen(ball.gameObject(), log);
      // Enough to reach the wall at x 1: unhindered the ball would travel 2 units.
      e.run(20);
      const std::string row = std::to_string(f.categoryA) + "/" + std::to_string(f.maskA) + " vs " +
                              std::to_string(f.categoryB) + "/" + std::to_string(f.maskB) +
                              (triggers ? " trigger" : " solid");
      // One and not two, because the ball alone listens.
      EXPECT_EQ(log.size(), f.meet ? 1u : 0u) << row;
      const bool bounced = ball.velocity().x < 0;
      EXPECT_EQ(bounced, f.meet && !triggers) << row;
    }
  }
}

// ---- destruction and order -----------------------------------------------------------

TEST(Marked, AnObjectMarkedInAReportHearsAndCausesNoMore) {
  Engine e;
  std::vector<Heard> log;
  vel::Scene& s = e.scene();
  // Created before the zones, so the ball comes first in both pairs and hears before either zone.
  auto& ball = kit::ball(s, "ball", {0, 0}, {0, 0});
  auto& self = kit::listen(ball.gameObject(), log);
  self.destroyOnReport = &ball.gameObject();  // the ball destroys itself at its first report
  auto& z1 = make(s, "zone1", Kind::BodylessTrigger, {-0.25f, 0});  // both overlap the ball,
  // The zones span -0.45..-0.05 and 0.05..0.45, so they add no reports of their own.
  auto& z2 = make(s, "zone2", Kind::BodylessTrigger, {0.25f, 0});   // not each other
  kit::listen(z1, log);
  kit::listen(z2, log);
  e.run(3);
  // Without the marking there would be four entries. The mark takes effect between two reports of
  // the same step: zone1 no longer hears of the ball, and the pair with zone2 is dropped.
  EXPECT_EQ(who(log), (std::vector<std::string>{"ball<trigger>zone1"}));
}

TEST(Marked, ABrickDestroyedWhenTheBallMeetsItHearsNothing) {
  Engine e;
  std::vector<Heard> log;
  vel::Scene& s = e.scene();
  auto& ball = kit::ball(s, "ball", {0, 1}, {0, 6});
  // The brick spans x -0.5..0.5, so it is above both balls, which start at the same height and
  // speed.
  auto& other = kit::ball(s, "other", {0.3f, 1}, {0, 6});  // meets the brick in the same step
  auto& brick = kit::staticBox(s, "brick", {0, 2}, {1, 0.2f});
  kit::listen(ball.gameObject(), log).destroyOnReport = &brick.gameObject();
  kit::listen(other.gameObject(), log);
  kit::listen(brick.gameObject(), log);
  e.run(20);
  // The first ball's report marks the brick, which silences the brick's own side and also the
  // report the other ball would have had about it.
  EXPECT_EQ(who(log), (std::vector<std::string>{"ball<collision>brick"}));
  EXPECT_LT(other.velocity().y, 0.0f);  // it still bounced: the brick stood during the step
}

// Pairs are sorted by the lower creation id and then by the higher one, and within a pair the
// older object hears first. With c, a, zone, b created in that order, the six pairs run c-a,
// c-zone, c-b, a-zone, a-b, zone-b.
TEST(Order, ReportsFollowTheCreationIdsOfThePairs) {
  Engine e;
  std::vector<Heard> log;
  vel::Scene& s = e.scene();
  // Created in this order; they all reach the zone in the same step.
  auto& c = make(s, "c", Kind::KinematicTrigger, {1, 3});
  auto& a = make(s, "a", Kind::KinematicTrigger, {-1, 3});
  auto& zone = make(s, "zone", Kind::BodylessTrigger, {0, 0});
  auto& b = make(s, "b", Kind::KinematicTrigger, {0, 3});
  // Listeners are attached in another order than the objects were created, so a delivery that
  // followed the listeners would show.
  for (auto* o : {&b, &zone, &a, &c}) kit::listen(*o, log);
  e.step();
  // Dividing by 10 puts c at 0.1, a at -0.1 and b at 0. With boxes 0.4 wide, all four overlap one
  // another, giving 6 pairs and 12 reports in one step.
  for (auto* o : {&b, &a, &c}) o->transform().setPosition({o->transform().position().x / 10, 0, 0});
  e.step();
  EXPECT_EQ(who(log), (std::vector<std::string>{"c<trigger>a", "a<trigger>c", "c<trigger>zone", "zone<trigger>c",
                                                "c<trigger>b", "b<trigger>c", "a<trigger>zone", "zone<trigger>a",
                                                "a<trigger>b", "b<trigger>a", "zone<trigger>b", "b<trigger>zone"}));
}

TEST(Inactive, AnInactiveObjectOrDisabledBodyTakesNoPartUntilOnAgain) {
  // Runs once with the whole object inactive and once with just its body disabled; both must
  // behave alike.
  for (bool wholeObject : {true, false}) {
    Engine e;
    std::vector<Heard> log;
    vel::Scene& s = e.scene();
    auto& zone = make(s, "zone", Kind::BodylessTrigger, {1, 0});
    kit::listen(zone, log);
    auto& ball = kit::ball(s, "ball", {0, 0}, {2, 0});
    auto off = [&](bool on) {
      if (wholeObject) {
        ball.gameObject().setActive(on);
      } else {
        ball.setEnabled(on);
      }
    };
    // Done before the first step, so the ball never moves while it is on.
    off(false);
    e.run(50);
    EXPECT_EQ(kit::at(ball.gameObject()), Vec2(0, 0)) << wholeObject;
    EXPECT_TRUE(log.empty()) << wholeObject;
    off(true);
    e.run(50);
    // The velocity set at creation survives the pause: 50 frames at speed 2 cover 2.0, so a frame
    // is 0.02 s and no time is made up for the frames spent off.
    EXPECT_NEAR(kit::at(ball.gameObject()).x, 2.0f, 1e-4f) << wholeObject;
    EXPECT_EQ(who(log), (std::vector<std::string>{"zone<trigger>ball"})) << wholeObject;
  }
}

// A trigger switched off while a solid collider is moved onto it and comes to rest
// there meets that collider as soon as it is on again, however it was switched off.
TEST(Inactive, ATriggerSwitchedOffMeetsWhatCameToRestOnItWhenOnAgain) {
  // The three ways of switching off may take different paths in the engine, so each gets a fresh
  // scene.
  enum class Off { Body, Collider, Object };
  for (Off way : {Off::Body, Off::Collider, Off::Object}) {
    Engine e;
    std::vector<Heard> log;
    vel::Scene& s = e.scene();
    auto& zone = make(s, "zone", Kind::KinematicTrigger, {0, 0});
    kit::listen(zone, log);
    auto& wall = kit::staticBox(s, "wall", {3, 0}, {0.2f, 0.2f});
    auto off = [&](bool on) {
      if (way == Off::Body) zone.getComponent<vel::RigidBody>()->setEnabled(on);
      if (way == Off::Collider) zone.getComponent<vel::Collider>()->setEnabled(on);
      if (way == Off::Object) zone.setActive(on);
    };
    // The zone takes part once while the wall is still far off, so switching it off really removes
    // something that was active.
    e.step();
    off(false);
    e.step();
    wall.transform().setPosition({0.1f, 0, 0});
    // By the end of these frames the wall's move is past. Nothing moves when the zone comes back,
    // so it has to look for what is already there.
    e.run(2);
    off(true);
    // A single step, as the meeting may not come a frame late.
    e.step();
    EXPECT_EQ(who(log), (std::vector<std::string>{"zone<trigger>wall"})) << static_cast<int>(way);
  }
}

TEST(Attachment, ABodyAddedLaterTakesOverItsObjectsCollider) {
  Engine e;
  std::vector<Heard> log;
  vel::Scene& s = e.scene();
  kit::staticBox(s, "wall", {2, 0}, {0.2f, 2});
  auto& o = kit::object(s, "late", {0, 0});
  auto& circle = o.addComponent<vel::CircleCollider>();
  circle.setRadius(0.2f);
  kit::listen(o, log);
  // Lets the collider settle as a static one first, so that adding the body has to change an
  // existing attachment.
  e.run(3);  // a static collider so far
  EXPECT_EQ(circle.attachedBody(), nullptr);
  auto& rb = o.addComponent<vel::RigidBody>();
  rb.setGravityScale(0);
  rb.setVelocity({4, 0});
  e.run(30);
  EXPECT_EQ(circle.attachedBody(), &rb);
  EXPECT_EQ(who(log), (std::vector<std::string>{"late<collision>wall"}));
  // The wall's face is at x 1.9 and the radius is 0.2, so the centre can get to about 1.7. Passing
  // through would have taken it to 4 * 0.02 * 30 = 2.4.
  EXPECT_LT(kit::at(o).x, 1.8f);
}

}  // namespace
