/*
 * Walks the equipped pet from side to side and turns its play time into shots, then carries each
 * shot upwards until it meets something. PetScript reads the saved pets once at start-up and
 * creates shots from a template. Each PetAttackScript then moves on its own, keeping the attack
 * value it was handed. Monsters take that damage directly, while a brick that should break goes
 * through the ball script.
 */
#include "playfield/pet_script.h"

#include <cmath>

#include "data/level_curve.h"
#include "data/save_files.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "playfield/ball_script.h"
#include "playfield/brick_script.h"
#include "playfield/content_fault.h"
#include "playfield/monster_script.h"
#include "playfield/paddle_script.h"

namespace playfield {

void PetScript::start() {
  vel::Scene& scene = gameObject().scene();
  gm_ = scene.findObjectOfType<BattleLink>();
  ps_ = scene.findObjectOfType<PaddleScript>();
  const PetData pets = SaveSystem::LoadPetOwn();
  for (const PetOwn& pet : pets.petOwn) {
    if (!pet.isEquip) continue;  // the last equipped pet wins
    hasPet_ = true;
    petID = pet.id;
    level = SaveSystem::getPetLevel(pet.currentExp);
    atk = SaveSystem::getPetRealStat("atk", pet.baseAtk);
    spd = pet.baseSpd;
  }
  if (!hasPet_) {
    gameObject().setActive(false);
    return;
  }
  if (spd < 1)
    vel::logWarn("the equipped pet " + std::to_string(petID) + " has a base speed of " + std::to_string(spd) +
                 ": it never fires");
  // An id outside the picture table, or one whose picture is unset, leaves the picture the object
  // already has.
  if (petID >= 0 && petID < static_cast<int32_t>(petLooks.size()))
    if (auto* look = gameObject().getComponent<vel::SpriteRenderer>(); look && petLooks[static_cast<std::size_t>(petID)])
      look->sprite = petLooks[static_cast<std::size_t>(petID)];
}

void PetScript::update() {
  BattleLink* battle = gm_.get();
  PaddleScript* paddle = ps_.get();
  // The timer stands still here rather than restarting: a pet with speed 3 that had counted 2
  // seconds needs only 1 more once control returns.
  if (!hasPet_ || !battle || !paddle || !paddle->isControlable || battle->battle().gameOver) return;
  walk();
  countWalk += static_cast<float>(gameObject().scene().engine().deltaTime());
  // The timer is compared in whole seconds, so 3.01 matches a speed of 3. Without the lower bound,
  // a speed of 0 would match the first fraction of a second and fire.
  if (spd >= 1 && static_cast<int32_t>(std::trunc(countWalk)) == spd) {
    countWalk = 0;
    petAttackFire();
  }
}

void PetScript::walk() {
  vel::Transform& t = transform();
  vel::Vec3 at = t.position();
  if (direction == "left") {
    // The edge is tested before the step, so the pet may stand up to one step beyond it. The next
    // frame only flips the direction, and the walk back starts one frame later.
    if (at.x < leftScreenEdge)
      direction = "right";
    else
      at.x -= speed;
  } else {
    if (at.x > rightScreenEdge)
      direction = "left";
    else
      at.x += speed;
  }
  at.z = 0;
  t.setPosition(at);
}

void PetScript::petAttackFire() {
  if (!attackPet) return;
  const vel::Transform& t = transform();
  vel::GameObject& shot = gameObject().scene().instantiate(attackPet, t.position(), t.rotation());
  if (auto* script = shot.getComponent<PetAttackScript>()) script->attack = atk;
  if (petID == 1 && attackFalcon)
    if (auto* look = shot.getComponentInChildren<vel::SpriteRenderer>(true)) look->sprite = attackFalcon;
  if (BattleLink* battle = gm_.get()) battle->playMonsterAttack();
}

void PetAttackScript::awake() {
  vel::Scene& scene = gameObject().scene();
  bs_ = scene.findObjectOfType<BallScript>();
  gm_ = scene.findObjectOfType<BattleLink>();
}

void PetAttackScript::update() {
  vel::Transform& t = transform();
  vel::Vec3 at = t.position();
  at.y += attackSpeed;
  at.z = 0;
  t.setPosition(at);
  if (at.y > kHighestY) {
    reportContentFault("lost pet shot", "a pet shot climbed past the upper wall without meeting it");
    gameObject().scene().destroy(gameObject());
  }
}

void PetAttackScript::onTriggerEnter(vel::Collider& other) {
  // A shot can touch two colliders at once; this keeps one that is already spent from hurting a
  // second target.
  if (gameObject().isDestroyed()) return;
  vel::Scene& scene = gameObject().scene();
  vel::GameObject& target = other.gameObject();
  if (target.compareTag("wallUpper") || target.compareTag("wallMainUpper")) {
    scene.destroy(gameObject());
    return;
  }
  BattleLink* battle = gm_.get();
  if (target.compareTag("monster") || target.compareTag("monsterRare")) {
    if (battle) battle->playBounceMonster();
    if (auto* monster = target.getComponent<MonsterScript>()) monster->MonsterDamage(attack, "pet");
    scene.destroy(gameObject());
    return;
  }
  if (!target.compareTag("brick")) return;
  auto* brick = target.getComponent<BrickScript>();
  // A brick that is already destroyed takes no further hit, yet it still uses up the shot.
  if (brick && battle && !brick->destroyed()) brickHit(*brick, *battle);
  scene.destroy(gameObject());
}

void PetAttackScript::brickHit(BrickScript& brick, BattleLink& battle) {
  // An attack of 3 on a brick with 5 hits left only wears it down; an attack of 5 or more goes on
  // to break it.
  if (attack < brick.hitsToBreak) {
    brick.BreakBrick(attack);
    brick.showDamageBoxBrick(attack);
    battle.playBounceBrick();
    return;
  }
  // Read before the break, since the brick's state may no longer be reliable afterwards.
  const bool chest = brick.isChest();
  BallScript* ball = bs_.get();
  if (ball && ball->destroyAndDropBrickFromAttackPet(brick)) {
    brick.showDamageBoxBrick(attack);
    battle.playDestroyBrick();
    if (chest) battle.playGetItemSoul();
  }
}

}  // namespace playfield
