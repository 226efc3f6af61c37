/*
 * Runs the second ball through a cycle of rest, throw, flight and loss, with inPlay as the switch
 * between them. While it is false, update() holds the ball beside the paddle and refreshes
 * shadowDamage, so a thrown ball keeps the damage it left with until it is lost. shadowLauchBall()
 * sets the flag and the bottom trigger clears it. Contacts are sorted by the other object's tag,
 * and brick contacts go on through brickHit() to the shared drop rule.
 */
#include "playfield/ball_shadow_script.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/vector_helpers.h"
#include "engine/render/sprite_renderer.h"
#include "playfield/ball_pause.h"
#include "playfield/ball_skills.h"
#include "playfield/brick_script.h"
#include "playfield/monster_script.h"
#include "playfield/paddle_script.h"

namespace playfield {

// Level 3 returns early, so the full damage never passes through a float, which cannot hold every
// integer above 2^24. Rounding up keeps a positive damage at 1 or more: damage 10 gives 7.5, so 8,
// at level 1 and 8.5, so 9, at level 2.
int32_t BallShadowScript::damageAt(int32_t level, int32_t damage) {
  const int32_t l = std::min(level, 3);
  if (l == 3) return damage;
  const float share = l == 1 ? 0.75f : 0.85f;
  const double product = static_cast<double>(static_cast<float>(damage) * share);
  return static_cast<int32_t>(std::clamp(std::ceil(product), -2147483648.0, 2147483647.0));
}

void BallShadowScript::awake() { rb = gameObject().getComponent<vel::RigidBody>(); }

BattleLink* BallShadowScript::link() {
  // The search is repeated on later calls while no battle has been found, so callers must be ready
  // for null.
  if (!link_) link_ = gameObject().scene().findObjectOfType<BattleLink>();
  return link_.get();
}

void BallShadowScript::start() {
  if (trail) trail->setActive(false);
  BattleLink* battle = link();
  if (!battle) return;
  const int32_t level = battle->skillSnapshot().skillSPD4;
  if (level >= 1) ShadowBallLevel = std::min(level, 3);
  if (auto* look = gameObject().getComponent<vel::SpriteRenderer>()) look->setEnabled(level >= 1);
}

void BallShadowScript::update() {
  BattleLink* battle = link();
  if (!battle) return;
  const BattleState& s = battle->battle();
  // Without the skill it takes no part in play: no body the shield could push about.
  if (rb && rb->enabled() != s.isShadow) rb->setEnabled(s.isShadow);
  // This return comes after the body has been switched, so the body still follows isShadow once
  // the battle is over.
  if (s.gameOver || !s.isShadow) return;
  if (!inPlay) {
    if (paddle) {
      const vel::Vec3 at = paddle->transform().position();
      transform().setPosition({at.x + kRestOffset, at.y, at.z});
    }
    // Held still: put back with its flight speed it would touch things from here.
    if (rb) rb->setVelocity({0, 0});
    shadowDamage = damageAt(ShadowBallLevel, s.damage);
  }
  if (isPause && rb) rb->setVelocity({0, 0});
  if (!inPlay || isPause || !rb) return;
  rb->setAngle(rb->angle() - kSpinPerFrame);
  // Only the direction of the velocity survives; its size is reset here each frame, 7 units a
  // second at spd 20. A zero velocity stays zero, so after a pause the ball needs the push from
  // returnFromPause() to move again.
  rb->setVelocity(vel::normalizedOrZero(rb->velocity()) * BallSkills::flightSpeed(s.spd, false));
}

void BallShadowScript::shadowLauchBall() {
  if (inPlay) return;
  BattleLink* battle = link();
  if (!battle) return;
  inPlay = true;
  speed = battle->battle().speed;
  const PaddleScript* p = gameObject().scene().findObjectOfType<PaddleScript>();
  const float aim = vel::degToRad(p ? p->curRot : 0);
  if (rb) {
    // Clearing the old velocity lets the force alone set the direction. At curRot 0 it is straight
    // up; at 30 with speed 100 it is about (-50, 86.6), up and to the left.
    rb->setVelocity({0, 0});
    rb->addForce({-std::sin(aim) * speed, std::cos(aim) * speed});
  }
}

void BallShadowScript::returnFromPause() {
  // Paused before its first contact it goes on up, as it was thrown.
  pushAfterPause(rb, Ydirection.empty() ? "up" : Ydirection, speed);
}

void BallShadowScript::onCollisionEnter(const vel::Collision& contact) {
  // This runs ahead of the checks below so that contacts of any tag count towards the height
  // record, which the side-wall push and returnFromPause() rely on.
  trackContactHeight(transform().position().y, Yprevious, Ygap, Ydirection);

  BattleLink* battle = link();
  if (!battle) return;
  const vel::GameObject& other = contact.other();
  if (other.compareTag("brick")) {
    if (auto* brick = other.getComponent<BrickScript>()) brickHit(*brick, *battle);
  } else if (other.compareTag("monster") || other.compareTag("monsterRare")) {
    if (auto* monster = other.getComponent<MonsterScript>()) {
      battle->playBounceMonster();
      monster->MonsterDamage(shadowDamage, "ball");
    }
  } else if (other.compareTag("wallMainLeft") || other.compareTag("wallMainRight")) {
    // A resting ball that touches a side wall gets neither push nor sound.
    if (!inPlay) return;
    // The full launch force: twice the main ball's push.
    if (Ygap <= minimumGapForce && rb) rb->addForce({0, Ydirection == "down" ? -speed : speed});
    battle->playBounceBrick();
  } else if (other.compareTag("wallMainUpper")) {
    battle->playBounceBrick();
  } else if (other.compareTag("paddle")) {
    if (inPlay) battle->playBounceBrick();
  }
}

void BallShadowScript::brickHit(BrickScript& brick, BattleLink& battle) {
  // Damage equal to hitsToBreak is enough: 8 against 8 destroys the brick, 8 against 9 only wears
  // it down through BreakBrick().
  if (shadowDamage >= brick.hitsToBreak) {
    // Read before the drop rule runs, because that call destroys the brick's object. The rule
    // returns false for a brick already destroyed, and then no damage box or sound follows.
    const bool chest = brick.isChest();
    if (BrickDropRule::destroyAndDrop(brick, BrickDestroyer::ShadowBall, {explosion, dropCoin, dropItem, dropLife, nullptr, nullptr, nullptr, nullptr},
                                      battle, *draws)) {
      brick.showDamageBoxBrick(shadowDamage);
      battle.playDestroyBrick();
      if (chest) battle.playGetItemSoul();
    }
  } else {
    brick.BreakBrick(shadowDamage);
    brick.showDamageBoxBrick(shadowDamage);
    battle.playBounceBrick();
  }
}

void BallShadowScript::onTriggerEnter(vel::Collider& other) {
  if (!other.gameObject().compareTag("bottom")) return;
  if (rb) rb->setVelocity({0, 0});
  // With inPlay cleared, the next running update() carries the ball back to the paddle and a new
  // throw is accepted.
  inPlay = false;
  if (trail) trail->setActive(false);
}

}  // namespace playfield
