/*
 * Settles each monster shot that reaches the hero in a fixed order: evade, then recovery, then
 * plain damage. The first skill that fires ends the matter, and each path finishes by shaking the
 * camera and destroying the shot.
 */
#include "playfield/shield_char_script.h"

#include "data/saturating.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "playfield/monster_attack_script.h"
#include "playfield/shield_rules.h"
#include "playfield/skill_proc.h"

namespace playfield {

BattleLink* ShieldCharScript::link() {
  // Looked up on demand, so a shot arriving before start() has run can still find the battle.
  if (!link_) link_ = gameObject().scene().findObjectOfType<BattleLink>();
  return link_.get();
}

void ShieldCharScript::start() {
  link();
  skillCount1 = 0;
  skillCount2 = 0;
}

void ShieldCharScript::onTriggerEnter(vel::Collider& other) {
  vel::GameObject& shot = other.gameObject();
  if (!shot.compareTag("monsterAttack") || shot.isDestroyed()) return;
  const auto* script = shot.getComponent<MonsterAttackScript>();
  BattleLink* battle = link();
  if (!script || !battle) return;
  hitBy(shot, script->attack, *battle);
}

void ShieldCharScript::hitBy(vel::GameObject& shot, int32_t attack, BattleLink& battle) {
  const SkillData& skills = battle.skillSnapshot();
  const int32_t armor = skills.skillDEF2;
  const int32_t damage = ShieldRules::shotDamage(attack, battle.battle().def, armor);
  if (armor >= 1) battle.respawnSkillIcon("def2");
  vel::Scene& scene = gameObject().scene();
  auto done = [&] {
    battle.cameraShaked();
    scene.destroy(shot);
  };

  const int32_t evade = skills.skillSPD1;
  // The counter holds the shots that got through since the last evade, and it is an input to the
  // draw. An evaded shot leaves the recovery counter untouched.
  if (evade >= 1 && SkillProc::fires(evade, skillCount1, *draws)) {
    battle.showDamageMiss();
    battle.respawnSkillIcon("spd1");
    skillCount1 = 0;
    done();
    return;
  }
  const int32_t recovery = skills.skillHP1;
  if (recovery >= 1 && SkillProc::fires(SkillProc::kCounterRecovery, skillCount2, *draws)) {
    battle.UpdateLives(ShieldRules::counterRecoveryHeal(recovery));
    battle.respawnSkillIcon("hp1");
    skillCount2 = 0;
    done();
    return;
  }
  battle.UpdateLives(saturate32(-int64_t{damage}));
  // Only a shot that did damage raises the counters, and only for learned skills; the addition
  // saturates instead of wrapping.
  if (evade >= 1) skillCount1 = addSaturated(skillCount1, 1);
  if (recovery >= 1) skillCount2 = addSaturated(skillCount2, 1);
  done();
}

}  // namespace playfield
