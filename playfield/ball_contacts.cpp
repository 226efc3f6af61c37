// What the main ball does at its contacts: the bookkeeping of its last two heights, the
// rules by the other collider's tag (bricks, monsters, the frame, the shield), and the
// trigger zones (the bottom, the dash pads).
#include "data/saturating.h"
#include "engine/physics/collider.h"
#include "playfield/ball_pause.h"
#include "playfield/ball_script.h"
#include "playfield/ball_skills.h"
#include "playfield/brick_script.h"
#include "playfield/monster_script.h"
#include "playfield/paddle_script.h"
#include "playfield/skill_proc.h"

namespace playfield {
namespace {

// The event bricks that take 1 from each hit of the main ball.
bool takesOnePerHit(const std::string& id) {
  return id == "christmastree" || id == "christmasbox" || id == "easterBasket" || id == "easterEgg1" ||
         id == "easterEgg2";
}

}  // namespace

void BallScript::onCollisionEnter(const vel::Collision& contact) {
  // Runs ahead of every early return, since the side-wall rule below and the stuck guard both read
  // the direction it stores.
  trackContactHeight(transform().position().y, Yprevious, Ygap, Ydirection);

  const vel::GameObject& other = contact.other();
  const bool sideShield = other.compareTag("leftShield") || other.compareTag("rightShield");
  // The three frame walls leave both marks alone. Anything else makes the last dash pad usable
  // again, and anything but a side shield also allows the next shield push.
  if (!other.compareTag("wallMainLeft") && !other.compareTag("wallMainRight") && !other.compareTag("wallMainUpper")) {
    sentByPad_ = 0;
    if (!sideShield) pushedBySideShield_ = false;
  }
  BattleLink* battle = link();
  if (!battle) return;
  if (other.compareTag("brick")) {
    if (auto* brick = other.getComponent<BrickScript>()) brickHit(*brick, *battle);
  } else if (other.compareTag("monster") || other.compareTag("monsterRare")) {
    if (auto* monster = other.getComponent<MonsterScript>()) monsterHit(*monster, *battle);
  } else if (other.compareTag("wallMainLeft") || other.compareTag("wallMainRight")) {
    // A ball at rest on the paddle gets no push and makes no sound here.
    if (!inPlay) return;
    // A ball sliding along a side wall is sent on vertically.
    if (Ygap <= minimumGapForce && rb) rb->addForce({0, Ydirection == "down" ? -speed / 2 : speed / 2});
    battle->playBounceBrick();
  } else if (other.compareTag("wallMainUpper")) {
    battle->playBounceBrick();
  } else if (sideShield) {
    if (!inPlay) return;
    battle->playBounceBrick();
    // Pushed up once until it meets something besides the frame: pushed every time, a
    // ball could go round from one side shield to the other along the walls for ever.
    if (rb && !pushedBySideShield_) rb->addForce({0, kSideShieldPush});
    // Set after the test above, so the first shield contact pushes and later ones only bounce,
    // while the chain grows on each.
    pushedBySideShield_ = true;
    bounceChain(*battle);
  } else if (other.compareTag("paddle")) {
    if (!inPlay) return;
    battle->playBounceBrick();
    bounceChain(*battle);
  }
}

void BallScript::bounceChain(BattleLink& battle) {
  // Only side shields and the paddle feed the chain; a throw or a loss resets it. With a step of
  // 3, three such contacts add 9 to each following hit.
  bounceATK = addSaturated(bounceATK, BallSkills::bounceChainStep(battle.skillSnapshot().skillATK3));
}

bool BallScript::rollCritical(BattleLink& battle) {
  // skillCount1 holds the misses since the last critical. Brick and monster hits share it, so a
  // miss on one counts towards the other.
  const bool critical = SkillProc::fires(battle.skillSnapshot().skillSPD2, skillCount1, *draws);
  if (critical) {
    battle.respawnSkillIcon("spd2");
    skillCount1 = 0;
  } else {
    skillCount1 = addSaturated(skillCount1, 1);
  }
  return critical;
}

void BallScript::spendBreakBall(BattleLink& battle) {
  // Must run after the hit's damage is worked out, because it clears breakATK. That also ends the
  // charged flight speed, which keepSpeed picks while breakATK is not zero.
  if (battle.skillSnapshot().skillSPD3 < 1) return;
  breakATK = 0;
  if (ballBlink) ballBlink->setActive(false);
}

void BallScript::brickHit(BrickScript& brick, BattleLink& battle) {
  // Rolled before the event-brick override, so a hit that deals only 1 still moves the critical
  // counter.
  const bool critical = rollCritical(battle);
  int32_t damage = BallSkills::hitDamage(battle.battle().damage, critical, bounceATK, breakATK);
  if (takesOnePerHit(brick.brickID)) {
    damage = 1;
    battle.playBounceMonster();
  }
  // Damage equal to what is left destroys: with hitsToBreak 10, a hit of 9 takes this branch and a
  // hit of 10 the other.
  if (damage < brick.hitsToBreak) {
    brick.BreakBrick(damage);
    brick.showDamageBoxBrick(damage);
    battle.playBounceBrick();
    brick.setCondition();
    // Reads the count after BreakBrick: a brick with a bar drops a gift if it now stands at 15,
    // but not at 14.
    if (brick.hasHpBar() && brick.hitsToBreak % 5 == 0) brick.dropGiftBox();
  } else {
    if (brick.hasHpBar()) brick.dropGiftBox();
    const bool chest = brick.isChest();
    // False means the brick was already taken, so the damage box and sounds are skipped; the
    // charge is spent all the same.
    if (destroyAndDropBrick(brick)) {
      brick.showDamageBoxBrick(damage);
      if (holdsCard("fire")) battle.playBurn();
      battle.playDestroyBrick();
      if (chest) battle.playGetItemSoul();
    }
  }
  spendBreakBall(battle);
}

void BallScript::monsterHit(MonsterScript& monster, BattleLink& battle) {
  battle.playBounceMonster();
  const SkillData& skills = battle.skillSnapshot();
  // Tested before the damage is dealt, so the killing hit still heals but a monster already below
  // 1 hp gives nothing.
  if (skills.skillHP2 > 0 && monster.hp >= 1) {
    battle.UpdateLives(BallSkills::vampireHeal(skills.skillHP2, battle.battle().damage));
    battle.respawnSkillIcon("hp2");
  }
  const bool critical = rollCritical(battle);
  monster.MonsterDamage(BallSkills::hitDamage(battle.battle().damage, critical, bounceATK, breakATK), "ball");
  spendBreakBall(battle);
}

void BallScript::onTriggerEnter(vel::Collider& other) {
  BattleLink* battle = link();
  if (!battle) return;
  const vel::GameObject& zone = other.gameObject();
  if (zone.compareTag("bottom")) lostAtBottom(*battle);
  if (zone.compareTag("dashUp")) dash(zone, +1, *battle);
  if (zone.compareTag("dashDown")) dash(zone, -1, *battle);
}

void BallScript::lostAtBottom(BattleLink& battle) {
  sentByPad_ = 0;
  pushedBySideShield_ = false;
  if (rb) rb->setVelocity({0, 0});
  inPlay = false;
  // Widened before negating, because the lowest 32-bit value has no positive counterpart in 32
  // bits. A stageDamage of 20 becomes a change of -20.
  battle.UpdateLives(saturate32(-static_cast<int64_t>(battle.battle().stageDamage)));
  if (PaddleScript* p = paddle_.get()) p->setActiveIndicator();
  if (trail) trail->setActive(false);
  bounceATK = 0;
  if (battle.battle().gameEnable && houseAnimator) {
    houseAnimator->setBool("isHit", true);
    // Called by name, so the string must match the entry in BallScript::methods or "isHit" stays
    // set.
    invoke("returnHouseHitAnimation", kHouseHitSeconds);
  }
  const int32_t level = battle.skillSnapshot().skillSPD3;
  if (level > 0) {
    // Charged already at the loss, so the glow shows while the ball rests; takeThrow works the
    // charge out again.
    breakATK = BallSkills::breakCharge(level, battle.battle().damage);
    if (ballBlink) ballBlink->setActive(true);
  }
}

void BallScript::dash(const vel::GameObject& pad, float direction, BattleLink& battle) {
  if (pad.id() == sentByPad_) return;
  sentByPad_ = pad.id();
  battle.playGetItemSoul();
  if (rb) {
    // Clearing the velocity lets the push alone decide the direction, so a falling ball is really
    // turned by an up pad.
    rb->setVelocity({0, 0});
    rb->addForce({0, direction * speed});
  }
  const vel::Vec3 at = transform().position();
  // The ball is centred on the pad and shifted along the push: at y 3, a down pad puts it at 2.5.
  transform().setPosition({pad.transform().position().x, at.y + direction * kDashStep, at.z});
}

}  // namespace playfield
