// The shield, the hero's body, the laser, the pet and the shadow ball in the real battle:
// the main ball's bounce off the shield, a monster shot reaching the hero, the laser of a
// level's first throw, the pet's walk and shots, and the shadow ball beside the ball.
#include <cmath>

#include "data/pet_catalog.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/vector_helpers.h"
#include "engine/render/input.h"
#include "playfield/ability_laser.h"
#include "playfield/ball_shadow_script.h"
#include "playfield/ball_skills.h"
#include "playfield/brick_script.h"
#include "playfield/content_paths.h"
#include "playfield/monster_attack_script.h"
#include "playfield/pet_script.h"
#include "tests/battle/battle_scene_fixture.h"

namespace {

// The helpers look objects up by name or tag on each call, so they need a loaded scene and hold no
// state of their own between calls.
class BattleActors : public BattleSceneTest {
 protected:
  // A world stage in play after its card popup, the aim shown.
  GameManager& playing(const BattleSetup& setup = {.location = "grassland", .stage = 3}) {
    GameManager& g = load(setup);
    seconds(1.5);
    startPlay();
    g.paddlescript->setActiveIndicator();
    return g;
  }
  // The key goes down, one frame sees it, and the release is left for the next frame the caller
  // runs. The throw therefore falls in the frame stepped here, and later frame counts start from
  // it.
  void pressJump() {
    engine().service<vel::Input>().keyDown("space");
    frames(1);
    engine().service<vel::Input>().keyUp("space");
  }
  vel::RigidBody& body(std::string_view name) { return *object(name).getComponent<vel::RigidBody>(); }
  std::vector<playfield::BrickScript*> bricks() {
    std::vector<playfield::BrickScript*> out;
    // An object tagged "brick" that has no BrickScript is skipped, so the result holds no null.
    for (vel::GameObject* o : scene().findGameObjectsWithTag("brick"))
      if (auto* b = o->getComponent<playfield::BrickScript>()) out.push_back(b);
    return out;
  }
  // The id doubles as the index into the default list and is not range checked. This writes the
  // save, so it is called before the battle is loaded.
  static void equipPet(int32_t id) {
    std::vector<PetOwn> pets = PetCatalog::defaultPets();
    pets[static_cast<std::size_t>(id)].isOwn = true;
    pets[static_cast<std::size_t>(id)].isEquip = true;
    SaveSystem::SavePet(pets);
  }
  // A destroyed shot can still be listed among the scene's objects, hence the isDestroyed test.
  // Each match adds true, that is 1.
  int petShotsAlive() {
    int n = 0;
    for (const auto& o : scene().objects()) n += !o->isDestroyed() && o->name() == "attackPet";
    return n;
  }
};

TEST_F(BattleActors, TheMainBallMeetingTheShieldLeftOfItsCentreLeavesTurnedLeft) {
  GameManager& g = playing();
  // With bricks and monsters gone, none of them can turn the ball or fire before it meets the
  // shield.
  for (vel::GameObject* o : scene().findGameObjectsWithTag("brick")) scene().destroy(*o);
  for (vel::GameObject* o : scene().findGameObjectsWithTag("monster")) scene().destroy(*o);
  frames(1);
  const float shieldX = object("shield").transform().position().x;
  auto& ball = *g.ballScript.get();
  // The flight is set up by hand instead of thrown, so that the point of impact is known.
  ball.inPlay = true;
  ball.speed = 100;
  ball.transform().setPosition({shieldX - 0.25f, g.paddlescript->transform().position().y + 0.6f, 0});
  ball.rb->setVelocity({0, -7});
  bool bounced = false;
  // The loop ends at the first frame with an upward velocity, so the direction read below is the
  // one the shield gave. At 7 units a second and 50 frames a second the ball falls 0.14 a frame,
  // well within 30 frames.
  for (int i = 0; i < 30 && !bounced; ++i) {
    frames(1);
    bounced = ball.rb->velocity().y > 0;
  }
  ASSERT_TRUE(bounced);
  const vel::Vec2 v = ball.rb->velocity();
  // Struck half way to the left edge: about 37.5 degrees to the left, at its flight speed.
  EXPECT_LT(v.x, 0);
  // The angle is measured from straight up, and a turn to the left counts as positive.
  EXPECT_NEAR(vel::signedAngle({0, 1}, v), 37.5f, 6);
  EXPECT_NEAR(v.length(), playfield::BallSkills::flightSpeed(g.spd, false), 1e-3f);
}

TEST_F(BattleActors, AMonsterShotReachingTheHeroCostsItsAttackLessDefenceAndShakesTheCamera) {
  GameManager& g = playing();
  // The resting position is read once, before the first shot: the camera has to come back to
  // exactly this point after both passes.
  const vel::Vec3 home = object("Main Camera").transform().position();
  const vel::Vec3 body = object("mainChar").transform().position();
  // An attack of defence + 6 costs 6 hit points. With defence - 3 the difference is negative, and
  // the shot still costs the minimum of 1.
  for (int32_t extra : {6, -3}) {
    SCOPED_TRACE(extra);
    const int32_t hp = g.hp;
    auto& shot = scene().instantiate(vel::findTemplate(playfield::ContentPaths::shot("drop")), {body.x, body.y + 1.2f, 0});
    shot.getComponent<playfield::MonsterAttackScript>()->attack = g.def + extra;
    // The reference turns false once the shot is destroyed. From then on the plain reference to
    // the shot must not be used.
    const vel::ObjectRef alive(&shot);
    for (int i = 0; i < 200 && alive; ++i) frames(1);
    ASSERT_FALSE(alive);
    EXPECT_EQ(g.hp, hp - std::max(1, extra));
    EXPECT_NE(object("Main Camera").transform().position().x, home.x) << "shaking";
    seconds(0.5);
    EXPECT_EQ(object("Main Camera").transform().position(), home);
  }
}

TEST_F(BattleActors, UnderTheInvincibleAuraAShotCostsNothingButStillShakesTheCamera) {
  SaveSystem::saveRecord(SkillData{.skillDEF4 = 1});
  GameManager& g = playing();
  // The two waits bracket the start of the aura: still off after 9.9 s, on after 10.1 s.
  seconds(9.9);
  EXPECT_FALSE(g.isInvincible);
  seconds(0.2);
  ASSERT_TRUE(g.isInvincible);
  EXPECT_TRUE(shown("invincibleAura"));
  const vel::Vec3 home = object("Main Camera").transform().position();
  const vel::Vec3 body = object("mainChar").transform().position();
  const int32_t hp = g.hp;
  // The shot starts nearer than in the test above and gets at most 60 frames, 1.2 s, so it lands
  // while the 3 s aura still runs.
  auto& shot = scene().instantiate(vel::findTemplate(playfield::ContentPaths::shot("drop")), {body.x, body.y + 0.6f, 0});
  shot.getComponent<playfield::MonsterAttackScript>()->attack = g.def + 5;
  const vel::ObjectRef alive(&shot);
  for (int i = 0; i < 60 && alive; ++i) frames(1);
  ASSERT_FALSE(alive);
  EXPECT_EQ(g.hp, hp);
  EXPECT_NE(object("Main Camera").transform().position().x, home.x) << "shaking";
  seconds(3);
  EXPECT_FALSE(g.isInvincible) << "a level 1 aura lasts 3 s";
  EXPECT_FALSE(shown("invincibleAura"));
}

TEST_F(BattleActors, ALifeCaughtByTheShieldHealsTheStagesDamageOnlyWhilePlayRuns) {
  GameManager& g = playing();
  // Hit points are taken off first so that there is room below the maximum for a heal to show.
  link().UpdateLives(-5);
  const vel::Vec3 shield = object("shield").transform().position();
  for (bool play : {true, false}) {
    SCOPED_TRACE(play);
    // With play off the pickup still falls and is caught; it is the heal alone that is missing.
    g.gameEnable = play;
    const int32_t hp = g.hp;
    auto& life = scene().instantiate(vel::findTemplate(playfield::ContentPaths::kDropLife), {shield.x, shield.y + 0.5f, 0});
    const vel::ObjectRef falling(&life);
    for (int i = 0; i < 100 && falling; ++i) frames(1);
    ASSERT_FALSE(falling) << "caught";
    EXPECT_EQ(g.hp, play ? hp + g.stageDamage : hp);
  }
}

TEST_F(BattleActors, WithTheLaserCardTheFirstThrowFiresAOneSecondBeamThatBreaksTheBricksItCovers) {
  // The steps of playing() are written out here because the card has to be in its slot before the
  // aim, and with it the laser's indicator, is shown.
  GameManager& g = load({.location = "grassland", .stage = 3});
  seconds(1.5);
  g.ability1 = "laser";
  startPlay();
  g.paddlescript->setActiveIndicator();
  EXPECT_TRUE(shown("laserIndicator"));
  const float paddleX = g.paddlescript->transform().position().x;
  // The bricks the first beam (0.3 wide, over the paddle) covers, and the others.
  std::vector<vel::ObjectRef> covered, beside;
  for (playfield::BrickScript* b : bricks()) {
    const vel::Bounds box = b->gameObject().getComponent<vel::Collider>()->bounds();
    // Just the horizontal extent counts, as the beam is vertical. With the paddle at 0, a brick
    // from 0.1 to 0.5 is covered, while one that starts at exactly 0.15 is not.
    const bool overlaps = box.max.x > paddleX - 0.15f && box.min.x < paddleX + 0.15f;
    (overlaps ? covered : beside).emplace_back(&b->gameObject());
  }
  // Without this check the loop over the covered bricks below could pass by having nothing to
  // test.
  ASSERT_FALSE(covered.empty());
  const int32_t gold = g.earnedGold;

  pressJump();
  frames(2);
  EXPECT_TRUE(object("animatorLaser").getComponent<vel::Animator>()->getBool("FireLaser"));
  EXPECT_TRUE(shown("laserBeam1"));
  EXPECT_TRUE(g.ballScript->inPlay);
  const vel::Vec2 v = g.ballScript->rb->velocity();
  EXPECT_NEAR(v.x, 0, 1e-4f);
  EXPECT_GT(v.y, 0);
  for (const vel::ObjectRef& b : covered) EXPECT_FALSE(b) << "broken by the beam";
  for (const vel::ObjectRef& b : beside) EXPECT_TRUE(b) << "not yet reached by the ball";
  EXPECT_GT(g.earnedGold, gold) << "some of them paid";
  EXPECT_TRUE(pending("waitUpdateNumberOfBricks"));
  // The ball flies on straight up through the beam and the column it cleared.
  for (int i = 0; i < 15; ++i) {
    frames(1);
    ASSERT_NEAR(g.ballScript->rb->velocity().x, 0, 1e-4f) << "frame " << i;
    ASSERT_NEAR(g.ballScript->transform().position().x, paddleX, 1e-4f);
  }
  // The 2 frames after the throw, the 15 of the loop and these 32 make 49. The single frame that
  // follows makes 50, one second at 50 frames a second.
  frames(32);  // 49 frames since the throw's frame
  EXPECT_TRUE(shown("laserBeam1"));
  frames(1);
  EXPECT_FALSE(shown("laserBeam1")) << "gone one second after it fired";

  // The ball lost, the indicator shows the laser spent for this level.
  g.ballScript->transform().setPosition({0, object("bottom").transform().position().y, 0});
  // Putting the ball at the height of "bottom" stands for a miss, and the frames let the battle
  // notice it.
  frames(2);
  EXPECT_FALSE(g.ballScript->inPlay);
  EXPECT_TRUE(shown("laserIndicator"));
  EXPECT_EQ(object("laserIndicator").getComponent<vel::SpriteRenderer>()->sprite, g.paddlescript->laserx0);
}

TEST_F(BattleActors, AnEquippedPetWalksAndFiresEveryBaseSpeedSecondsOfPlayButNotInTheCardPopup) {
  equipPet(2);  // base speed 5
  GameManager& g = load({.location = "grassland", .stage = 3});
  ASSERT_TRUE(shown("pet"));
  const float x = object("pet").transform().position().x;
  // Longer than the pet's 5 s period, so a timer that ran during the popup would already have
  // fired.
  seconds(6);  // in the card popup
  ASSERT_TRUE(shown("popupSelectAbility"));
  EXPECT_EQ(petShotsAlive(), 0);
  EXPECT_EQ(object("pet").transform().position().x, x);
  startPlay();
  std::vector<int> fired;
  int before = 0;
  // Eleven seconds hold the shots at 5 s and 10 s but not the one due at 15 s.
  for (int frame = 1; frame <= 50 * 11; ++frame) {
    frames(1);
    const int now = petShotsAlive();
    // A rise in the number of live shots marks a new one; a shot that ends lowers the count and is
    // not recorded.
    if (now > before) fired.push_back(frame);
    before = now;
  }
  ASSERT_EQ(fired.size(), 2u);
  EXPECT_NEAR(fired[0], 250, 2);
  EXPECT_NEAR(fired[1], 500, 3);
  EXPECT_NE(object("pet").transform().position().x, x);

  // Under a brick, its next shot hits it.
  playfield::BrickScript* target = bricks().front();
  // The sum runs over the bricks still standing, so it drops both when a brick is damaged and when
  // it is broken and leaves the list.
  auto hitsLeft = [this] {
    int32_t n = 0;
    for (playfield::BrickScript* b : bricks()) n += b->hitsToBreak;
    return n;
  };
  const int32_t hitsBefore = hitsLeft();
  auto* pet = object("pet").getComponent<playfield::PetScript>();
  object("pet").transform().setPosition({target->transform().position().x, object("pet").transform().position().y, 0});
  // The counter is set just short of the period, 4.99 for a speed of 5, so the shot comes before
  // the pet has walked out from under the brick.
  pet->countWalk = static_cast<float>(pet->spd) - 0.01f;
  seconds(2);
  EXPECT_LT(hitsLeft(), hitsBefore);
  EXPECT_FALSE(g.gameOver);
}

TEST_F(BattleActors, WithoutAPetNothingOfItShowsOrFires) {
  playing();
  EXPECT_FALSE(shown("pet"));
  // Thirty seconds is six times the 5 s period of the pet used above. The count is checked after
  // each frame because a shot may not live long.
  for (int i = 0; i < 50 * 30; ++i) {
    frames(1);
    ASSERT_EQ(petShotsAlive(), 0) << "frame " << i;
  }
}

TEST_F(BattleActors, WithShadowBallBothBallsRestSideBySideLeaveTogetherAndItsLossCostsNothing) {
  SaveSystem::saveRecord(SkillData{.skillSPD4 = 1});
  GameManager& g = playing();
  EXPECT_TRUE(g.isShadow);
  auto& shadow = *object("ballShadow").getComponent<playfield::BallShadowScript>();
  EXPECT_TRUE(object("ballShadow").getComponent<vel::SpriteRenderer>()->enabled());
  frames(1);
  const vel::Vec3 main = g.ballScript->transform().position(), beside = shadow.transform().position();
  // The balls rest 0.4 apart. The last check of this test puts the shadow ball 0.2 to the right of
  // the paddle, which leaves the main ball 0.2 to its left.
  EXPECT_NEAR(beside.x - main.x, 0.4f, 1e-4f);
  EXPECT_NEAR(beside.y, main.y, 1e-4f);

  pressJump();
  frames(1);
  ASSERT_TRUE(g.ballScript->inPlay);
  ASSERT_TRUE(shadow.inPlay);
  // Both velocities are reduced to directions, so the test does not require equal speeds.
  const vel::Vec2 a = vel::normalizedOrZero(g.ballScript->rb->velocity());
  const vel::Vec2 b = vel::normalizedOrZero(shadow.rb->velocity());
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);

  const int32_t hp = g.hp;
  // The shadow ball alone is sent to the bottom; the main ball stays in flight, so a loss of hit
  // points would have to come from the shadow.
  shadow.transform().setPosition({0, object("bottom").transform().position().y, 0});
  frames(2);
  EXPECT_FALSE(shadow.inPlay);
  EXPECT_EQ(g.hp, hp);
  EXPECT_TRUE(g.ballScript->inPlay);
  // One more frame brings the lost shadow ball back to its place beside the paddle, although the
  // main ball is still flying.
  frames(1);
  EXPECT_NEAR(shadow.transform().position().x - g.paddlescript->transform().position().x, 0.2f, 1e-3f);
}

}  // namespace
