// The laser, against the recording stand-in for the battle controller: the strength by
// the cards held and the beam's second, the sound setting, and what the beam does to
// bricks, chests, event bricks and everything else.
#include "playfield/ability_laser.h"

#include "data/pref_keys.h"
#include "tests/playfield/ball_field.h"

namespace {

using LaserTest = BallFieldTest;

// Each LaserField is a new playfield with its own engine, so a test can build one per case and
// nothing carries over. The pointers are filled in the constructor and refer to components the
// scene holds; they are valid only as long as the field itself.
struct LaserField : BallField {
  playfield::AbilityLaser* laser = nullptr;
  vel::Animator* animator = nullptr;
  vel::AudioSource* audio = nullptr;

  LaserField() {
    {
      vel::Scene::Batch batch(scene);
      auto& anchor = scene.createObject("laserPos");
      anchor.addComponent<vel::RigidBody>().setType(vel::BodyType::Kinematic);
      laser = &anchor.addComponent<playfield::AbilityLaser>();
      laser->laserPos = &anchor;
      laser->paddle = scene.find("paddle");
      animator = &scene.createObject("animatorLaser", &anchor).addComponent<vel::Animator>();
      laser->animatorLaser = animator;
      audio = &scene.createObject("audioLaser", &anchor).addComponent<vel::AudioSource>();
      audio->clip = "audioLaser";
      laser->audioLaser = audio;
      playfield::buildLaserBeams(*laser, anchor, {{{{0, 3.95f}, {0.3f, 7.9f}}, {{0, 3.95f}, {0.6f, 7.9f}},
                                                   {{0, 3.95f}, {0.9f, 7.9f}}}});
      // The laser draws from the field's script, so a draw a test did not announce fails it.
      laser->draws = &draws;
    }
    // Everything the laser refers to is set before this step, the first one it takes part in. The
    // calls made up to here are then dropped, so a test sees only what it causes itself.
    engine.step();
    battle->calls.clear();
  }
  // Calls the trigger handler directly, with no flight or overlap needed. The object must carry a
  // Collider, since the result of the lookup is dereferenced unchecked.
  void touch(vel::GameObject& other) { laser->onTriggerEnter(*other.getComponent<vel::Collider>()); }
  std::vector<std::string> callsBut(std::string_view skipped) const {
    std::vector<std::string> out;
    for (const auto& c : battle->calls)
      if (!c.starts_with(skipped)) out.push_back(c);
    return out;
  }
};

TEST_F(LaserTest, TheStrengthIsTheCardsHeldAndTheBeamEndsOnItsFiftiethFrame) {
  for (int32_t held = 0; held <= 3; ++held) {
    SCOPED_TRACE(held);
    LaserField t;
    auto& s = t.battle->state;
    // The cards fill up from the first slot: with held = 2 they read laser, laser, heal, and with
    // held = 0 fire, no, heal, which must give level 0.
    s.ability1 = held >= 1 ? "laser" : "fire";
    s.ability2 = held >= 2 ? "laser" : "no";
    s.ability3 = held >= 3 ? "laser" : "heal";
    t.paddle->transform().setPosition({0.7f, BallField::kPaddleY, 0});
    t.laser->fireLaser();
    EXPECT_EQ(t.laser->laserLevel, held);
    EXPECT_NEAR(t.laser->transform().position().x, 0.7f, 1e-5f);
    EXPECT_TRUE(t.audio->isPlaying());
    // Reads each level twice, from the animator's bool and from the beam object, and expects both
    // to agree. Levels count from 1 and the beams from 0, hence level - 1.
    auto on = [&] {
      std::vector<bool> out;
      for (int32_t level = 1; level <= 3; ++level) {
        const bool shown = t.animator->getBool(playfield::AbilityLaser::strengthBool(level));
        EXPECT_EQ(shown, t.laser->beams[static_cast<std::size_t>(level - 1)]->activeSelf());
        out.push_back(shown);
      }
      return out;
    };
    // Only the beam of the exact level is lit, never the weaker ones with it. With no card held
    // all three stay dark, though the sound is expected to play even then.
    const std::vector<bool> firing = {held == 1, held == 2, held == 3};
    EXPECT_EQ(on(), firing);
    t.frames(49);
    EXPECT_EQ(on(), firing);
    t.frames(1);
    EXPECT_EQ(on(), (std::vector<bool>{false, false, false}));
  }
}

TEST_F(LaserTest, ItsVolumeFollowsTheSoundSetting) {
  for (int32_t setting : {1, 0, 2}) {
    // The setting has to be stored before the field is built, because the volume is checked with
    // no further frame. Only 1 means on: 2 is silent just like 0.
    setPrefInt(PrefKey::soundEnable, setting);
    LaserField t;
    EXPECT_EQ(t.audio->volume(), setting == 1 ? 1.0f : 0.0f) << setting;
  }
}

TEST_F(LaserTest, ABrickOfAnyStrengthIsDestroyedAtOnceAndPaidOnce) {
  LaserField t;
  auto& brick = t.brick("stone", 500, {0, 1}, 7);
  t.frames(1);
  t.draws = vel::ScriptedDraws({50, 99});  // gold paid, no life
  t.battle->calls.clear();
  t.touch(brick.gameObject());
  EXPECT_TRUE(brick.destroyed());
  EXPECT_EQ(t.named("hitExplosion").size(), 1u) << "the hit is shown";
  EXPECT_TRUE(t.damageNumbers().empty()) << "no number";
  EXPECT_EQ(t.callsBut("getBrickExplodeColor"), (std::vector<std::string>{"UpdateGold(7)", "UpdateNumberOfBricks()"}));
  EXPECT_EQ(t.named("coinEffect").size(), 1u);
  // The brick is already destroyed, so a second touch must neither count it again nor draw: both
  // scripted draws are used up, and a third would fail the test.
  t.touch(brick.gameObject());
  EXPECT_EQ(t.count("UpdateNumberOfBricks()"), 1);
  EXPECT_EQ(t.draws.unused(), 0u);
}

TEST_F(LaserTest, AGoldChestPaysItsLootWithTheGradeDisplayAndTheItemSound) {
  LaserField t;
  t.battle->chestGrade = 4;
  auto& chest = t.brick("chestGold", 3, {0, 1});
  t.frames(1);
  t.battle->calls.clear();
  t.touch(chest.gameObject());
  EXPECT_EQ(t.callsBut("getBrickExplodeColor"),
            (std::vector<std::string>{"getDropItemfromChest(chestGold)", "UpdateNumberOfBricks()", "playGetItemSoul()"}));
  ASSERT_EQ(t.named("chestDisplay").size(), 1u);
  EXPECT_EQ(t.named("chestDisplay")[0]->getComponentInChildren<vel::Animator>(true)->getInteger("grade"), 4);
  // The display is still there 140 frames after the touch and gone after 160, so its end is pinned
  // to that span and not to an exact frame.
  t.frames(140);
  EXPECT_EQ(t.named("chestDisplay").size(), 1u);
  t.frames(20);
  EXPECT_TRUE(t.named("chestDisplay").empty());
}

TEST_F(LaserTest, ATreeBreaksAsAnOrdinaryBrickAndEverythingElseIsUntouched) {
  LaserField t;
  auto& tree = t.brick("christmastree", 40, {0, 1});
  auto& m = t.monster(20, {1, 1});
  auto& wall = t.wall("wallMainUpper", {0, 4.3f}, {5.4f, 0.2f});
  t.frames(1);
  // Both draws must be used, as for a stone. The tree's 40 hits do not matter to the laser, and no
  // gift box appears.
  t.draws = vel::ScriptedDraws({99, 99});
  t.battle->calls.clear();
  t.touch(tree.gameObject());
  EXPECT_TRUE(tree.destroyed());
  EXPECT_TRUE(t.named("christmasbox").empty());
  EXPECT_EQ(t.draws.unused(), 0u);
  // Cleared once more so that the empty list below speaks only of the monster, the wall and the
  // ball.
  t.battle->calls.clear();
  t.touch(m.gameObject());
  t.touch(wall);
  t.touch(t.ball->gameObject());
  EXPECT_EQ(m.hp, 20);
  EXPECT_TRUE(t.battle->calls.empty());
  EXPECT_FALSE(wall.isDestroyed());
}

}  // namespace
