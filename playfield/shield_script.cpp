/*
 * Runs the shield's timed aura, steers the ball after a contact and pays out caught pickups. The
 * skill levels are read once in start(), which arms the aura cycle that update() then drives. The
 * aura's on or off state lives in the shared battle state as isInvincible, so code outside this
 * class can act on it. Bounce angles and item choices come from ShieldRules, while this class
 * applies them to the scene.
 */
#include "playfield/shield_script.h"

#include <string>

#include "data/item_grant.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/vector_helpers.h"
#include "playfield/ball_script.h"
#include "playfield/shield_rules.h"

namespace playfield {

BattleLink* ShieldScript::link() {
  if (!link_) link_ = gameObject().scene().findObjectOfType<BattleLink>();
  return link_.get();
}

void ShieldScript::start() {
  ball_ = gameObject().scene().findObjectOfType<BallScript>();
  BattleLink* battle = link();
  if (!battle) return;
  const SkillData& skills = battle->skillSnapshot();
  // A level below 1 yields no scale, and the shield keeps the size the scene gave it.
  if (auto scale = ShieldRules::wideShieldScale(skills.skillDEF3)) {
    // The shield is its own collider object here: one write is both.
    transform().setLocalScale(*scale);
    if (shieldCollider && shieldCollider != &gameObject()) shieldCollider->transform().setLocalScale(*scale);
  }
  if (skills.skillDEF4 >= 1) {
    invincible = true;
    invincibleLv = skills.skillDEF4;
    timeInvincible = ShieldRules::invincibleSeconds(invincibleLv);
  }
}

void ShieldScript::update() {
  BattleLink* battle = link();
  if (!invincible || !battle) return;
  BattleState& s = battle->battle();
  // Both timers stop here, so neither the wait nor a running aura loses time while play is halted.
  if (!s.gameEnable || s.gameOver) return;
  const float frame = static_cast<float>(gameObject().scene().engine().deltaTime());
  // One timer runs at a time. At level 2 the shield waits 10 seconds, shows the aura for 4, then
  // waits 10 again.
  if (!s.isInvincible && timeSkill > 0) {
    timeSkill -= frame;
    if (timeSkill < 0) {
      if (invincibleAura) invincibleAura->setActive(true);
      timeSkill = 0;
      timeInvincible = ShieldRules::invincibleSeconds(invincibleLv);
      s.isInvincible = true;
      battle->respawnSkillIcon("def4");
    }
    return;
  }
  timeInvincible -= frame;
  if (timeInvincible < 0) {
    if (invincibleAura) invincibleAura->setActive(false);
    timeSkill = ShieldRules::kInvincibleWait;
    s.isInvincible = false;
    timeInvincible = ShieldRules::invincibleSeconds(invincibleLv);
  }
}

void ShieldScript::onCollisionEnter(const vel::Collision& contact) {
  // Only the main ball in flight is steered; the shadow ball bounces off by itself.
  BallScript* ball = ball_.get();
  if (!ball || contact.gameObject != &ball->gameObject() || !ball->inPlay || !contact.other().compareTag("ball")) return;
  bounce(contact, *ball);
}

void ShieldScript::bounce(const vel::Collision& contact, BallScript& ball) {
  if (!ball.rb || !contact.ownCollider) return;
  const float width = contact.ownCollider->bounds().size().x;
  // The bounce angle divides by this width. Writing the test as a negation also turns away a NaN.
  if (!(width > 0)) {
    vel::logWarn("the shield's collider has no width: the ball's bounce is left as it was");
    return;
  }
  const vel::Vec2 velocity = ball.rb->velocity();
  const float leftAt = vel::signedAngle({0, 1}, velocity);
  const float angle =
      ShieldRules::bounceAngle(leftAt, transform().position().x, contact.point(0).x, width, maxBounceAngle);
  // Only the direction changes: the upward unit vector is turned and given the ball's former
  // speed. A ball leaving straight up after a hit on the right edge departs at -75 degrees with
  // the default limit.
  ball.rb->setVelocity(vel::rotateDegrees({0, 1}, angle) * velocity.length());
}

void ShieldScript::onTriggerEnter(vel::Collider& other) {
  BattleLink* battle = link();
  if (!battle) return;
  vel::GameObject& pickup = other.gameObject();
  vel::Scene& scene = gameObject().scene();
  if (pickup.compareTag("extraLife")) {
    battle->UpdateLives(battle->battle().stageDamage);
    scene.destroy(pickup);
  } else if (pickup.compareTag("dropCoin")) {
    battle->UpdateGold(50);
    scene.destroy(pickup);
  } else if (pickup.compareTag("dropGem")) {
    battle->UpdateGem(2);
    scene.destroy(pickup);
    battle->playGetItemSoul();
  } else if (pickup.compareTag("dropItem")) {
    // The pickup disappears and its sound plays even when no item was granted.
    eventItem(*battle);
    scene.destroy(pickup);
    battle->playGetItemSoul();
  }
}

void ShieldScript::eventItem(BattleLink& battle) {
  // The draw is taken before the location is checked, so each catch uses one number from the
  // stream wherever it happens. A 3 in "easter" gives item 133.
  const int32_t w = draws->range(1, 5);
  const auto item = ShieldRules::eventItem(battle.battle().gameLocation, w);
  if (!item) return;
  // The battle learns of the item only after the grant succeeded, so it is never told of one the
  // player did not receive.
  if (vel::Status granted = SaveSystem::grantItem(*item); !granted) {
    vel::logError("the event item " + std::to_string(*item) + " was not granted: " + granted.error().message);
    return;
  }
  battle.updateGetItemID(*item);
}

}  // namespace playfield
