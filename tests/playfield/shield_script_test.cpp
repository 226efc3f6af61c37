// The shield on the paddle, against the recording stand-in for the battle controller:
// "Invincible" frame by frame, "Wide Shield" on its collider, the bounce it gives the main
// ball, and the pickups it catches.
#include "playfield/shield_script.h"

#include <fstream>

#include "data/item_catalog.h"
#include "data/save_files.h"
#include "engine/physics/vector_helpers.h"
#include "tests/playfield/ball_field.h"

namespace {

using ShieldTest = BallFieldTest;

// Adds the shield script to the shield object that the ball field already has. Contacts and
// pickups are handed to its handlers directly, so each test decides where and when they happen.
struct ShieldField : BallField {
  playfield::ShieldScript* shield = nullptr;
  vel::GameObject* aura = nullptr;
  vel::GameObject* shieldObject = nullptr;

  explicit ShieldField(const SkillData& skills = {}) : BallField(skills) {
    shieldObject = scene.find("shield");
    {
      vel::Scene::Batch batch(scene);
      aura = &scene.createObject("invincibleAura", scene.find("paddle"));
      // The aura starts hidden, which matches a battle that starts without invincibility.
      aura->setActive(false);
      shield = &shieldObject->addComponent<playfield::ShieldScript>();
      shield->shieldCollider = shieldObject;
      shield->invincibleAura = aura;
      // The script draws from the field's own member, so a test can assign new draws later and
      // they take effect at once.
      shield->draws = &draws;
    }
    engine.step();
    battle->calls.clear();
  }
  vel::BoxCollider& collider() { return *shieldObject->getComponent<vel::BoxCollider>(); }
  // A contact of `other` with the shield at world x, as the physics reports it.
  void contact(vel::GameObject& other, float x) {
    // Only the first point is filled in and counted. The script works from its x, so the tests
    // vary nothing else.
    vel::Collision c;
    c.gameObject = &other;
    c.collider = other.getComponent<vel::Collider>();
    c.ownCollider = &collider();
    c.points = {vel::Vec2{x, kPaddleY + 0.08f}, vel::Vec2{}};
    c.pointCount = 1;
    shield->onCollisionEnter(c);
  }
  // A pickup of that tag touching the shield.
  vel::GameObject& pickup(std::string tag) {
    // The tag names the object before it is moved into setTag. The other way round the name would
    // be taken from a moved-from string.
    auto& o = scene.createObject(tag);
    o.setTag(std::move(tag));
    shield->onTriggerEnter(o.addComponent<vel::BoxCollider>());
    return o;
  }
};

// The two timers take turns: 10 s of waiting, then 4 s of aura at level 2. At 50 frames a second
// the changes fall near frames 500, 700, 1200 and 1400, so 1500 frames hold exactly four, two of
// them switching the aura on and showing the icon.
TEST_F(ShieldTest, InvincibleLevelTwoAlternatesTenSecondsWaitingWithFourSecondsOfAura) {
  SkillData skills;
  skills.skillDEF4 = 2;
  ShieldField t(skills);
  auto& s = t.battle->state;
  // Frames of play with the aura shown, and the frames it changes in.
  std::vector<int> changes;
  bool shown = false;
  for (int frame = 1; frame <= 50 * 30; ++frame) {
    t.frames(1);
    // The state that blocks shots and the visible aura must agree in every frame, not just at the
    // changes.
    ASSERT_EQ(s.isInvincible, t.aura->activeSelf()) << "frame " << frame;
    if (s.isInvincible != shown) {
      changes.push_back(frame);
      shown = s.isInvincible;
    }
  }
  // On at the frame after 10 s have passed, off 4 s later, on again after 10 s more.
  ASSERT_EQ(changes.size(), 4u);
  EXPECT_NEAR(changes[0], 500, 1);  // within a frame of 10 s (the timers count in floats)
  EXPECT_NEAR(changes[1] - changes[0], 200, 1);
  EXPECT_NEAR(changes[2] - changes[1], 500, 1);
  EXPECT_NEAR(changes[3] - changes[2], 200, 1);
  EXPECT_EQ(t.count("respawnSkillIcon(def4)"), 2);

  // Stopped play stops both timers.
  const float waiting = t.shield->timeSkill, aura = t.shield->timeInvincible;
  const bool blocking = s.isInvincible;
  s.gameEnable = false;
  // Long enough to finish the wait if it went on, so the aura would come on. The exact comparison
  // below demands that neither timer is touched.
  t.frames(500);
  EXPECT_EQ(t.shield->timeSkill, waiting);
  EXPECT_EQ(t.shield->timeInvincible, aura);
  EXPECT_EQ(s.isInvincible, blocking);
  s.gameEnable = true;
  // Play is enabled again here, so the end of the battle alone has to hold the timer.
  s.gameOver = true;
  t.frames(500);
  EXPECT_EQ(t.shield->timeInvincible, aura);
}

TEST_F(ShieldTest, WithoutInvincibleNoAuraEverShows) {
  ShieldField t;
  // Twelve seconds, longer than the 10 s wait after which a learned skill would have shown the
  // aura.
  t.frames(50 * 12);
  EXPECT_FALSE(t.battle->state.isInvincible);
  EXPECT_FALSE(t.aura->activeSelf());
  EXPECT_FALSE(t.shield->invincible);
}

// The collider is 1 wide at level 0, so the measured width equals the horizontal scale. The extra
// frame would expose a scale multiplied in again: level 2 would give 2.89 instead of 1.7.
TEST_F(ShieldTest, WideShieldScalesTheShieldOnceWithItsColliderWidthAtBaseTimesScale) {
  const float widths[] = {1, 1.6f, 1.7f, 1.8f, 1.9f};
  for (int32_t level = 0; level <= 4; ++level) {
    SCOPED_TRACE(level);
    SkillData skills;
    skills.skillDEF3 = level;
    ShieldField t(skills);
    t.frames(1);
    EXPECT_NEAR(t.collider().bounds().size().x, widths[level], 1e-4f);
  }
}

TEST_F(ShieldTest, TheMainBallInFlightLeavesTurnedByWhereItStruckAtItsOwnSpeed) {
  struct Case {
    float offset;      // contact x − shield x, in half widths
    vel::Vec2 velocity;  // as the physics sent the ball off the shield
    float angle;       // counter-clockwise from straight up
  };
  const Case cases[] = {
      {-1, {0, 7}, 75},
      {1, {0, 7}, -75},
      {0, vel::rotateDegrees({0, 7}, 30), 30},
      {0, vel::rotateDegrees({0, 7}, -85), -75},
      {-0.5f, {0, 7}, 37.5f},
  };
  SkillData wide;
  wide.skillDEF3 = 2;  // its width counts as its collider has it
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    ShieldField t(wide);
    t.frames(1);
    const float w = t.collider().bounds().size().x;
    ASSERT_NEAR(w, 1.7f, 1e-4f);
    // Moved off the middle so that a contact measured from the world's centre instead of the
    // shield's would give a wrong angle.
    t.paddle->transform().setPosition({0.4f, BallField::kPaddleY, 0});
    t.ball->inPlay = true;
    // Has to be set before the contact, because the handler turns the velocity it finds and keeps
    // its length.
    t.body->setVelocity(c.velocity);
    t.contact(t.ball->gameObject(), 0.4f + c.offset * w / 2);
    const vel::Vec2 v = t.body->velocity();
    EXPECT_NEAR(v.length(), c.velocity.length(), 1e-4f);
    EXPECT_NEAR(vel::signedAngle({0, 1}, v), c.angle, 1e-3f);
  }
}

TEST_F(ShieldTest, AShadowBallOrAMainBallAtRestIsNotSteered) {
  ShieldField t;
  auto& shadowObject = t.scene.createObject("ballShadow");
  shadowObject.setTag("ballShadow");
  shadowObject.addComponent<vel::CircleCollider>().setRadius(0.12f);
  t.ball->inPlay = true;
  t.body->setVelocity({0, 7});
  // At width 1 this is the left edge, where a steered ball would turn by the full 75. The main
  // ball is in play meanwhile, so the shadow's contact must not turn it either.
  t.contact(shadowObject, -0.5f);
  EXPECT_EQ(t.body->velocity(), (vel::Vec2{0, 7}));
  t.ball->inPlay = false;
  // The same contact, now by the main ball itself, with only inPlay switched off.
  t.contact(t.ball->gameObject(), -0.5f);
  EXPECT_EQ(t.body->velocity(), (vel::Vec2{0, 7}));
}

// An event item depends on the location and the draw: 2 at christmas is item 124, 4 at easter is
// item 134. Elsewhere the draw is still taken and the sound still plays, but nothing is granted. A
// monster shot is not a pickup and is left alone.
TEST_F(ShieldTest, EachPickupPaysAndGoes) {
  struct Case {
    const char* tag;
    const char* location;
    std::vector<int> draws;
    std::vector<std::string> calls;
    int granted;  // catalogue id added to the inventory, or -1
  };
  const Case cases[] = {
      {"extraLife", "grassland", {}, {"UpdateLives(2)"}, -1},
      {"dropCoin", "grassland", {}, {"UpdateGold(50)"}, -1},
      {"dropGem", "grassland", {}, {"UpdateGem(2)", "playGetItemSoul()"}, -1},
      {"dropItem", "christmas", {2}, {"updateGetItemID(124)", "playGetItemSoul()"}, 124},
      {"dropItem", "easter", {4}, {"updateGetItemID(134)", "playGetItemSoul()"}, 134},
      {"dropItem", "grassland", {1}, {"playGetItemSoul()"}, -1},
      {"monsterAttack", "grassland", {}, {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " in " + c.location);
    ShieldField t;
    t.battle->state.gameLocation = c.location;
    t.draws = vel::ScriptedDraws(c.draws);
    // Counted anew for each case, because items granted by an earlier case may still be in the
    // file.
    const std::size_t owned = SaveSystem::LoadItemOwn().itemOwn.size();
    vel::GameObject& p = t.pickup(c.tag);
    EXPECT_EQ(t.battle->calls, c.calls);
    EXPECT_EQ(t.draws.unused(), 0u);
    if (!c.draws.empty()) {
      EXPECT_EQ(t.draws.ranges().front(), (std::pair<int, int>{1, 5}));
    }
    EXPECT_EQ(p.isDestroyed(), std::string(c.tag) != "monsterAttack");
    const auto items = SaveSystem::LoadItemOwn().itemOwn;
    ASSERT_EQ(items.size(), owned + (c.granted >= 0 ? 1 : 0));
    if (c.granted >= 0) {
      EXPECT_EQ(items.back().itemId, c.granted);
      // A new entry goes to the end with the old count as its id, so the ids keep matching the
      // positions.
      EXPECT_EQ(items.back().id, static_cast<int32_t>(owned));
      EXPECT_FALSE(items.back().isEquip);
    }
  }
}

// The error has to come out of the trigger handler and not be swallowed there, and its message has
// to name the file.
TEST_F(ShieldTest, ADamagedItemFileStopsTheEventItemNamingTheFile) {
  ShieldField t;
  t.battle->state.gameLocation = "christmas";
  SaveSystem::LoadItemOwn();
  {
    // The inner scope closes the stream, so the broken bytes are on disk before the shield reads
    // the file.
    std::ofstream broken(SaveSystem::saveFilePath("/item.wps"), std::ios::binary | std::ios::trunc);
    broken << "not a record";
  }
  // At christmas a draw of 1 is a real item, number 123, so the handler has something to add and
  // must open the inventory.
  t.draws = vel::ScriptedDraws({1});
  auto& o = t.scene.createObject("dropItem");
  o.setTag("dropItem");
  auto& c = o.addComponent<vel::BoxCollider>();
  try {
    t.shield->onTriggerEnter(c);
    // Reached only if the handler returns normally.
    FAIL() << "no error";
  } catch (const SaveFileError& e) {
    EXPECT_NE(std::string(e.what()).find("/item.wps"), std::string::npos) << e.what();
  }
}

}  // namespace
