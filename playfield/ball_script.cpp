// The main ball's start-up, its frame (resting, throwing, the pause, the constant speed
// and the stuck guard) and its operations.
#include "playfield/ball_script.h"

#include <cmath>

#include "data/saturating.h"
#include "engine/core/engine.h"
#include "engine/physics/vector_helpers.h"
#include "engine/render/input.h"
#include "playfield/ability_laser.h"
#include "playfield/ball_pause.h"
#include "playfield/ball_skills.h"
#include "playfield/brick_script.h"
#include "playfield/paddle_script.h"

namespace playfield {
namespace {

constexpr float kShadowRestOffset = 0.2f;  // the balls rest side by side when the shadow ball flies too

}  // namespace

void BallScript::awake() { rb = gameObject().getComponent<vel::RigidBody>(); }

void BallScript::start() {
  BattleLink* battle = link();
  shadowBall();
  // The paddle is looked up only here, while the shadow ball and the laser are searched for again
  // if still missing. Without a paddle a throw goes straight up.
  paddle_ = gameObject().scene().findObjectOfType<PaddleScript>();
  laser();
  if (trail) trail->setActive(false);
  skillCount1 = 0;
  skillCount2 = 0;
  if (!battle) return;
  if (battle->skillSnapshot().skillSPD3 > 0 && ballBlink) ballBlink->setActive(true);
  // From here on the resting ball sits left of the paddle point, leaving room for the shadow ball.
  if (battle->skillSnapshot().skillSPD4 > 0) battle->battle().isShadow = true;
}

const vel::MethodRegistry& BallScript::methods() const {
  // The name is the one lostAtBottom passes to invoke; change both together.
  static const auto table = vel::MethodRegistry::of<BallScript>({
      {"returnHouseHitAnimation", &BallScript::returnHouseHitAnimation},
  });
  return table;
}

BattleLink* BallScript::link() {
  if (!link_) link_ = gameObject().scene().findObjectOfType<BattleLink>();
  return link_.get();
}

BallShadowScript* BallScript::shadowBall() {
  if (!shadow_) shadow_ = gameObject().scene().findObjectOfType<BallShadowScript>();
  return shadow_.get();
}

AbilityLaser* BallScript::laser() {
  if (!laser_) laser_ = gameObject().scene().findObjectOfType<AbilityLaser>();
  return laser_.get();
}

bool BallScript::holdsCard(std::string_view card) {
  // Uses link() without a null test, so call it only once a battle link has been found, as
  // takeThrow and brickHit do.
  const BattleState& s = link()->battle();
  return s.ability1 == card || s.ability2 == card || s.ability3 == card;
}

void BallScript::update() {
  BattleLink* battle = link();
  if (!battle || battle->battle().gameOver) return;
  // Resting comes before the throw, so a ball thrown in this frame leaves from the paddle's
  // current position.
  if (!inPlay) restOnPaddle(*battle);
  takeThrow(*battle);
  if (isPause) {
    if (rb) rb->setVelocity({0, 0});
    // Only ever raised here; returnFromPause lowers it again.
    if (BallShadowScript* shadow = shadowBall()) shadow->isPause = true;
  }
  if (!inPlay || isPause) return;
  keepSpeed(*battle);
  guardAgainstStuck();
}

void BallScript::restOnPaddle(BattleLink& battle) {
  sentByPad_ = 0;
  pushedBySideShield_ = false;
  if (!paddle) return;
  vel::Vec3 at = paddle->transform().position();
  // With the paddle point at x 3 the ball rests at 2.8.
  if (battle.battle().isShadow) at.x -= kShadowRestOffset;
  transform().setPosition(at);
  // Held still: a ball put back with its flight speed would otherwise touch things from here.
  if (rb) rb->setVelocity({0, 0});
}

void BallScript::takeThrow(BattleLink& battle) {
  BattleState& s = battle.battle();
  const bool jump = s.gameEnable && gameObject().scene().engine().service<vel::Input>().getButtonDown("Jump");
  // A button press and a stored touch request count alike. Both are refused in flight and during
  // the laser wait, when inPlay is still false.
  if (!(jump || touchLaunch) || inPlay || laserPending_) return;
  // Counted before the laser test below, which expects the first throw to read 1.
  s.numberFire = addSaturated(s.numberFire, 1);
  const SkillData& skills = battle.skillSnapshot();
  if (skills.skillSPD3 > 0) {
    breakATK = BallSkills::breakCharge(skills.skillSPD3, s.damage);
    battle.respawnSkillIcon("spd3");
  }
  if (skills.skillSPD4 > 0)
    if (BallShadowScript* shadow = shadowBall()) shadow->shadowLauchBall();
  // The request is used up here; left set, it would throw the ball again as soon as it was lost.
  touchLaunch = false;
  bounceATK = 0;
  if (holdsCard("laser") && s.numberFire == 1) {
    // The level's first throw with a laser card: the laser goes first, the ball follows
    // straight up a frame later, and the paddle waits for it.
    if (AbilityLaser* beam = laser()) beam->fireLaser();
    // Control comes back in paddleMovementWithDelay, so that routine has to run to its end.
    if (PaddleScript* p = paddle_.get()) p->isControlable = false;
    laserPending_ = true;
    startRoutine(paddleMovementWithDelay());
    return;
  }
  inPlay = true;
  speed = s.speed;
  // A rotation of 0 throws straight up. At 30 degrees the force is about (-0.5, 0.87) times speed,
  // so positive angles lean left.
  const float aim = vel::degToRad(paddle_ ? paddle_->curRot : 0);
  if (rb) {
    rb->setVelocity({0, 0});
    rb->addForce({-std::sin(aim) * speed, std::cos(aim) * speed});
  }
  battle.hideTutorialThrowBall();
}

vel::Routine BallScript::paddleMovementWithDelay() {
  co_await vel::waitSeconds(0);
  laserPending_ = false;
  touchLaunch = false;
  inPlay = true;
  // Set here because the laser path leaves takeThrow before its own assignment of speed.
  if (BattleLink* battle = link()) speed = battle->battle().speed;
  if (rb) {
    rb->setVelocity({0, 0});
    rb->addForce({0, speed});
  }
  if (PaddleScript* p = paddle_.get()) p->regainControl();
}

void BallScript::keepSpeed(BattleLink& battle) {
  if (!rb) return;
  // Keeps the direction and replaces the length: velocity (3, 4) at flight speed 10 becomes (6,
  // 8). A zero velocity stays zero, which is the case guardAgainstStuck handles.
  rb->setVelocity(vel::normalizedOrZero(rb->velocity()) * BallSkills::flightSpeed(battle.battle().spd, breakATK != 0));
}

void BallScript::guardAgainstStuck() {
  const vel::Vec3 at = transform().position();
  // The comparison is exact, so the slightest movement starts the count again.
  if (at.x == posBallX && at.y == posBallY)
    countSamePos = addSaturated(countSamePos, 1);
  else
    countSamePos = 0;
  // Equality gives one push per standstill, after 150 frames or 3 seconds at 50 frames a second.
  // The count then runs on and saturates, so it cannot come round to 150 again.
  if (countSamePos == kStuckFrames && rb) rb->addForce({0, Ydirection == "down" ? -speed : speed});
  posBallX = at.x;
  posBallY = at.y;
}

// Only records the request and shows the trails; the throw itself happens in takeThrow at the next
// update.
void BallScript::touchLaunchBall() {
  BattleLink* battle = link();
  if (inPlay || laserPending_ || !battle || !battle->battle().gameEnable) return;
  touchLaunch = true;
  if (trail) trail->setActive(true);
  if (battle->battle().isShadow)
    if (BallShadowScript* shadow = shadowBall(); shadow && shadow->trail) shadow->trail->setActive(true);
}

// The pause sets the velocity to zero every frame, so the old flight angle is gone and only the
// stored up or down remains to restart from.
void BallScript::returnFromPause() {
  // Paused before its first contact the ball goes on up, as it was thrown.
  pushAfterPause(rb, Ydirection.empty() ? "up" : Ydirection, speed);
  BattleLink* battle = link();
  BallShadowScript* shadow = shadowBall();
  if (battle && battle->battle().isShadow && shadow) {
    shadow->returnFromPause();
    shadow->isPause = false;
  }
}

void BallScript::checkBreakBallActive() {
  BattleLink* battle = link();
  if (ballBlink && battle && battle->skillSnapshot().skillSPD3 > 0) ballBlink->setActive(true);
}

void BallScript::returnHouseHitAnimation() {
  if (houseAnimator) houseAnimator->setBool("isHit", false);
}

BrickDropTemplates BallScript::dropTemplates() const {
  // Filled by position, so the order must follow the fields of BrickDropTemplates; a swap would
  // drop the wrong object.
  return {explosion, dropCoin, dropItem, dropLife, dropEventGold, dropEventGem, dropEventItem, smokeEffect};
}

bool BallScript::destroyAndDropBrick(BrickScript& brick) {
  BattleLink* battle = link();
  // Without a battle link the rule is not run and the result is false, the same answer as for a
  // brick already taken.
  return battle && BrickDropRule::destroyAndDrop(brick, BrickDestroyer::MainBall, dropTemplates(), *battle, *draws,
                                                 &skillCount2);
}

// Shares skillCount2 with the ball's own kills, so bricks destroyed by a pet work on the same
// "Brick Regeneration" counter.
bool BallScript::destroyAndDropBrickFromAttackPet(BrickScript& brick) {
  BattleLink* battle = link();
  return battle && BrickDropRule::destroyAndDrop(brick, BrickDestroyer::PetShot, dropTemplates(), *battle, *draws,
                                                 &skillCount2);
}

}  // namespace playfield
