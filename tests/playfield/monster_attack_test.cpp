// Monster attacks: the attack timer (float seconds of play, fired when its whole seconds
// equal 2 x spd), the volleys by monster id and place, the shots' paths and their end at
// "bottom", and the patrol.
#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "playfield/shot_motion.h"
#include "tests/playfield/monster_fixture.h"

namespace {

using playfield::MonsterAttackScript;

// Reads what a monster did from two places: the fired shots from the scene, and the number of
// volleys from the battle's recorded calls. Both pile up over a test, so tests with several cases
// clear them in between.
class MonsterAttack : public MonsterTest {
 protected:
  void SetUp() override {
    MonsterTest::SetUp();
    // Shots given this sprite can be told from those that keep their template's picture, which is
    // what picture() is used for.
    battle->attackSprite = &shotSprite;
  }
  // Counts one call per volley, not per shot: mushroomBig fires two shots and adds one.
  long volleys() const { return std::count(battle->calls.begin(), battle->calls.end(), "playMonsterAttack()"); }
  std::vector<MonsterAttackScript*> shots() const { return scene.findObjectsOfType<MonsterAttackScript>(); }
  // The frames (counted from the monster's first) in which it fired, within `n` frames.
  std::vector<int> fireFrames(MonsterScript&, int n) {
    // Steps a single frame at a time and compares the volley count around it, so a frame is listed
    // once and the numbering starts at 1.
    std::vector<int> out;
    for (int f = 1; f <= n; ++f) {
      const long before = volleys();
      frames(1);
      if (volleys() > before) out.push_back(f);
    }
    return out;
  }
  // Gives an empty string for a shot without a renderer or without a sprite, so callers need no
  // null check.
  static std::string picture(const MonsterAttackScript* s) {
    const auto* r = s->gameObject().getComponent<vel::SpriteRenderer>();
    return r && r->sprite ? r->sprite->path : "";
  }
  // The strip is found by its tag, and its width of 24 lets a shot meet it wherever it comes down.
  vel::GameObject& bottom(float y) {
    auto& o = scene.createObject("bottom");
    o.setTag("bottom");
    o.transform().setPosition({0, y, 0});
    auto& box = o.addComponent<vel::BoxCollider>();
    box.setSize({24, 0.4f});
    box.setTrigger(true);
    return o;
  }
  vel::Sprite shotSprite{"monsterAttackWolf", "circle", "red", {}, ""};
};

// After a volley the timer starts again from 0, so the frames are multiples of the first one: 101,
// 202, 303, 404, with 505 past the 500 frames watched. At spd 1.25 the whole seconds go from 2 to
// 3 and never equal 2.5.
TEST_F(MonsterAttack, AVolleyEveryTimeTheTimersWholeSecondsEqualTwiceSpd) {
  struct Case {
    float spd;
    std::vector<int> at;  // frames of 10 s of play
  } cases[] = {
      {1, {101, 202, 303, 404}},  // 2 s of 0.02 f steps take 101 of them
      {1.5f, {151, 302, 453}},
      {1.25f, {}},  // 2.5 is never a whole number of seconds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spd);
    playfield::MonsterRecord r = record("wolf");
    r.spd = c.spd;
    MonsterScript& m = place(r);
    EXPECT_EQ(fireFrames(m, 500), c.at);
    scene.destroy(m.gameObject());
    // Shots outlive their monster, so they are destroyed separately. The frame that follows
    // carries out the removals before the next case starts with an empty call list.
    for (auto* s : shots()) scene.destroy(s->gameObject());
    frames(1);
    battle->calls.clear();
  }
  playfield::MonsterRecord every = record("wolf");
  // Twice 0 is 0, which equals the whole seconds of a timer that has only just started, so each
  // frame fires. Other tests use spd 0 to get a volley without waiting.
  every.spd = 0;
  MonsterScript& m = place(every);
  EXPECT_EQ(fireFrames(m, 20).size(), 20u) << "spd 0 fires on every frame of play";
}

TEST_F(MonsterAttack, NothingFiresOrWalksWhilePlayIsStoppedButShotsFallOn) {
  playfield::MonsterRecord r = record("wolf");
  r.spd = 0;
  r.movementType = "leftright_medium";
  MonsterScript& m = place(r);
  frames(1);
  ASSERT_EQ(shots().size(), 1u);
  MonsterAttackScript* shot = shots().front();
  const vel::Vec3 at = m.transform().position();
  // Member pointers choose which flag stops play. Each pass sets only that flag to its stopping
  // value and leaves the other as in normal play, so both are proved to work alone.
  for (auto stop : {&playfield::BattleState::gameEnable, &playfield::BattleState::gameOver}) {
    battle->state.gameEnable = stop != &playfield::BattleState::gameEnable;
    battle->state.gameOver = stop == &playfield::BattleState::gameOver;
    const float y = shot->transform().position().y;
    const float timer = m.countWalk;
    frames(10);
    // With spd 0 a running timer would have added ten shots by now.
    EXPECT_EQ(shots().size(), 1u);
    EXPECT_EQ(m.countWalk, timer);
    EXPECT_EQ(m.transform().position(), at);
    // The shot drops 0.05 a frame, so ten stopped frames still take it 0.5 down.
    EXPECT_NEAR(shot->transform().position().y, y - 10 * 0.05f, 1e-5f);
  }
}

TEST_F(MonsterAttack, ADeadOrDisabledMonsterFiresNothing) {
  for (bool dead : {true, false}) {
    playfield::MonsterRecord r = record("wolf");
    r.spd = 0;
    MonsterScript& m = place(r);
    // Setting hp directly skips the death sequence, so what is tested is the attack's own look at
    // hp.
    if (dead) m.hp = 0;
    else m.isDisable = true;
    frames(20);
    EXPECT_EQ(volleys(), 0) << (dead ? "dead" : "disabled");
    scene.destroy(m.gameObject());
  }
}

TEST_F(MonsterAttack, VolleysByIdAndPlace) {
  // A second of 0 and one of -1 differ: 0 means the follow-up is scheduled but fires no shot, -1
  // means it is never scheduled. yetiHead shows that the stage matters too, with a follow-up in
  // snow 20 but none in snow 15.
  struct Case {
    const char* id;
    const char* location;
    int32_t stage;
    int slow, special;            // shots in its attackSlow and attackSpecial templates
    int first;                    // shots fired by the volley
    bool templateSprite;          // its shots keep their own pictures
    int second;                   // shots of the follow-up, -1 for no follow-up call
    int followUpFrames;           // after the volley
  } cases[] = {
      {"mushroomBig", "forest", 4, 2, 0, 2, false, -1, 0},
      {"boltBody", "bolt", 10, 1, 2, 2, true, -1, 0},
      {"blazeBody", "blaze", 5, 1, 1, 1, true, 1, 15},
      {"yetiHead", "snow", 15, 3, 0, 3, false, -1, 0},
      {"yetiHead", "snow", 20, 3, 0, 3, false, 3, 25},
      {"halloweenpumpkin", "graveyard", 3, 3, 0, 3, false, 0, 25},
      {"cyclopLeg", "grassland", 1, 1, 0, 1, false, 1, 25},
      {"basiliskHead", "desert", 5, 1, 0, 1, false, 1, 25},
      {"wolf", "graveyard", 2, 1, 0, 1, false, 0, 25},
      {"yetiBody", "snow", 20, 1, 0, 0, false, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " in " + c.location + " " + std::to_string(c.stage));
    battle->state.gameLocation = c.location;
    battle->state.gameStage = c.stage;
    battle->calls.clear();
    MonsterScript& m = place(record(c.id));
    // A count of 1 uses a lone shot template and other counts a volley with that many children, so
    // both kinds of template are fired.
    m.attackSlow = c.slow == 1 ? single : volleyOf("slow", c.slow);
    m.attackSpecial = c.special == 1 ? shotOf("special") : volleyOf("special", c.special);
    // Fires directly, without waiting for the attack timer, so frames counted from here measure
    // the follow-up's delay alone.
    m.monsterAttackFire();
    const auto fired = shots();
    EXPECT_EQ(fired.size(), static_cast<std::size_t>(c.first));
    EXPECT_EQ(volleys(), c.first > 0 ? 1 : 0);
    for (const MonsterAttackScript* s : fired) {
      EXPECT_EQ(s->attack, 6);
      // boltBody and blazeBody fire their special template, whose shots have no picture here and
      // must stay that way; the others get the battle's attack sprite.
      EXPECT_EQ(picture(s), c.templateSprite ? "" : "monsterAttackWolf");
    }
    EXPECT_EQ(m.isInvoking("launch2ndAttack"), c.second >= 0);
    if (c.second >= 0) {
      // Stops one frame short of the delay, so the check below fails if the follow-up comes early.
      // For a delay of 25 that is 24 frames, and then one more.
      frames(c.followUpFrames - 1);
      EXPECT_EQ(shots().size(), fired.size()) << "not yet";
      frames(1);
      // The first shots are still in flight and count too: yetiHead in snow 20 goes from 3 to 3 +
      // 3 = 6.
      EXPECT_EQ(shots().size(), fired.size() + static_cast<std::size_t>(c.second));
      EXPECT_EQ(volleys(), (c.first > 0 ? 1 : 0) + (c.second > 0 ? 1 : 0)) << "an empty follow-up plays nothing";
    }
    scene.destroy(m.gameObject());
    for (auto* s : shots()) scene.destroy(s->gameObject());
    frames(1);
  }
}

TEST_F(MonsterAttack, YetiBodyNeverFiresButItsTimerTurnsOver) {
  playfield::MonsterRecord r = record("yetiBody");
  r.spd = 1;
  MonsterScript& m = place(r);
  // The float sum is still just under 2 after 100 frames. Frame 101 reaches the firing time, and
  // the timer returns to 0 although nothing is fired.
  frames(100);
  EXPECT_GT(m.countWalk, 1.9f);
  frames(1);
  EXPECT_EQ(m.countWalk, 0);
  EXPECT_EQ(volleys(), 0);
  EXPECT_TRUE(shots().empty());
}

TEST_F(MonsterAttack, AShortVolleyFiresTheShotsItHasAndSaysSo) {
  vel::LogCapture log;
  MonsterScript& m = place(record("mushroomBig"));
  // mushroomBig fires two shots a volley, but this template holds only one. The shot it has must
  // still get its attack value and play its call.
  m.attackSlow = volleyOf("shortPair", 1);
  m.monsterAttackFire();
  ASSERT_EQ(shots().size(), 1u);
  EXPECT_EQ(shots().front()->attack, 6);
  EXPECT_EQ(volleys(), 1);
  EXPECT_TRUE(log.contains("\"shortPair\" holds 1 of its 2 shots"));
}

TEST_F(MonsterAttack, ATargetShotStepsTowardsWhereThePaddleWas) {
  auto& paddle = scene.createObject("paddle");
  paddle.setTag("paddle");
  paddle.transform().setPosition({0.5f, -3.6f, 0});
  const auto aimed = shotOf("aim", shotRecord("target", 0.06f));
  // Pairs of the shot's distance from the paddle and its sideways step per frame. Distances over 1
  // give 0.03, over 0.4 up to 1 give 0.015, and smaller ones 0.005, always towards the paddle. The
  // limits 1 and 0.4 belong to the slower step.
  const std::pair<float, float> cases[] = {{1.01f, -0.03f}, {1, -0.015f},  {0.41f, -0.015f}, {0.4f, -0.005f},
                                           {0, 0},          {-0.4f, 0.005f}, {-1, 0.015f},    {-1.01f, 0.03f}};
  for (auto [d, step] : cases) {
    SCOPED_TRACE(d);
    auto& o = scene.instantiate(aimed, {0.5f + d, 2, 0});
    auto& shot = *o.getComponent<MonsterAttackScript>();
    // Read before any frame has run: the aim is taken when the shot is created and does not follow
    // the paddle later.
    EXPECT_EQ(shot.charX, 0.5f);
    // Adding and subtracting 0.5f repeats the rounding of the real positions. Passing d itself
    // could land on the other side of a limit such as 0.4.
    EXPECT_EQ(shot.targetXSpeed, playfield::ShotMotion::targetXSpeed(0.5f + d - 0.5f));
    EXPECT_NEAR(shot.targetXSpeed, step, 1e-6f);
    frames(1);
    EXPECT_NEAR(o.transform().position().x, 0.5f + d + shot.targetXSpeed, 1e-6f);
    EXPECT_NEAR(o.transform().position().y, 2 - 0.06f, 1e-6f);
    scene.destroy(o);
  }
  scene.destroy(paddle);
  // The frame lets the paddle's removal finish, so that the next shot finds no paddle to aim at.
  frames(1);
  auto& blind = *scene.instantiate(aimed, {1, 2, 0}).getComponent<MonsterAttackScript>();
  EXPECT_EQ(blind.targetXSpeed, 0) << "no paddle: straight down";
}

TEST_F(MonsterAttack, AWaveShotSwingsWithTheScenesClockFromItsFirstFrame) {
  // Moves the scene's clock on before the shot exists. At 0.76 s the swing is sin(3.8) x 0.2,
  // about -0.12, while a clock started with the shot would give about +0.02 in its first frame.
  frames(37);
  playfield::ShotRecord wave = shotRecord("wave", 0.25f);
  wave.frequency = 5;
  wave.magnitude = 0.2f;
  auto& o = scene.instantiate(shotOf("wave", wave), {1, 2, 0});
  frames(1);
  const float t = static_cast<float>(engine.sceneTime());
  EXPECT_NEAR(o.transform().position().x, 1 + std::sin(t * 5) * 0.2f, 1e-5f);
  EXPECT_NEAR(o.transform().position().y, 2 - 0.02f * 0.25f * 10, 1e-5f);
}

TEST_F(MonsterAttack, OneShotAtTheBottomTakesItsWholeVolley) {
  bottom(-1);
  playfield::VolleyRecord v;
  playfield::ShotRecord s = shotRecord("straight", 0.05f);
  s.isHaveParent = true;
  // The left shot starts 0.6 below the others, a lead of 12 frames at 0.05 a frame, so it reaches
  // the strip alone.
  v.children = {{s, {-0.3f, -0.6f}, 0}, {s, {0, 0}, 0}, {s, {0.3f, 0}, 0}};
  auto& root = scene.instantiate(
      vel::makeTemplate("volley", [v](vel::GameObject& o) { playfield::Builders::volley(o, v); }), {0, 0, 0});
  // The reference turns false once its object is destroyed, so it can be tested after the volley
  // has gone; root itself must not be used then.
  const vel::ObjectRef volley(&root);
  int frame = 0;
  // The limit of 100 frames turns a volley that never goes into a failed check instead of an
  // endless loop.
  while (volley && frame < 100) {
    frames(1);
    ++frame;
  }
  EXPECT_FALSE(volley);
  EXPECT_TRUE(shots().empty());
  EXPECT_LT(frame, 20) << "when the lowest shot met the strip, the others were still above it";
}

TEST_F(MonsterAttack, AVolleyGoesWithItsLastShot) {
  auto& root = scene.instantiate(triple, {0, 2, 0});
  const vel::ObjectRef volley(&root);
  // A copy, because destroying the shots changes the root's own list while the loop runs.
  std::vector<vel::GameObject*> children = root.children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    scene.destroy(*children[i]);  // as the hero's body takes one
    frames(1);
    EXPECT_EQ(static_cast<bool>(volley), i + 1 < children.size()) << i;
  }
}

TEST_F(MonsterAttack, AShotFarOutsideTheFieldIsRemoved) {
  vel::LogCapture log;
  // At 0.05 a frame the shot is at -7.99 after one frame and at -8.04 after two, so the two checks
  // enclose the limit between those heights.
  auto& o = scene.instantiate(shotOf("lost", shotRecord("straight", 0.05f)), {0, -7.94f, 0});
  const vel::ObjectRef shot(&o);
  frames(1);
  EXPECT_TRUE(shot);
  frames(1);
  EXPECT_FALSE(shot);
  EXPECT_TRUE(log.contains("the shot \"lost\" left the field"));
}

TEST_F(MonsterAttack, APatrolWalksToItsEdgeTurnsForAFrameAndWalksBack) {
  // The edge lies about 0.2 from the start for the small patrol (201 steps of 0.001) and about 0.5
  // for the medium one (101 steps of 0.005).
  struct Case {
    const char* movement;
    int framesToEdge;
    float step;
  } cases[] = {{"leftright_small", 201, 0.001f}, {"leftright_medium", 101, 0.005f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.movement);
    playfield::MonsterRecord r = record("wolf");
    // At spd 100 the first volley is due after 200 s, so the patrol is watched without shots.
    r.spd = 100;
    r.movementType = c.movement;
    MonsterScript& m = place(r, {0.5f, 1});
    frames(c.framesToEdge);
    EXPECT_EQ(m.direction, "right");
    const vel::Vec3 edge = m.transform().position();
    // Turning takes a frame of its own: the direction changes first, and the first step back comes
    // in the next frame.
    frames(1);
    EXPECT_EQ(m.direction, "left");
    EXPECT_EQ(m.transform().position(), edge) << "no step while it turns";
    frames(1);
    EXPECT_FLOAT_EQ(m.transform().position().x, edge.x - c.step);
    EXPECT_EQ(m.transform().position().y, 1);
    scene.destroy(m.gameObject());
  }
  playfield::MonsterRecord lost = record("wolf");
  lost.movementType = "leftright_small";
  // A direction that is neither "left" nor "right" leaves the monster standing where it was
  // placed.
  lost.direction = "up";
  MonsterScript& m = place(lost);
  frames(50);
  EXPECT_EQ(m.transform().position(), (vel::Vec3{0.5f, 1, 0}));
}

}  // namespace
