#pragma once
// A monster or boss part on the playfield: its hit points and HP bar, the damage it takes
// from the balls and the pet, the skill "Killer", its hit animation, burning, its death
// with the rewards and the boss's end, the soul drop and the quest books, its volleys
// and its patrol. The template builder (content_builders.cpp) sets the template values
// and fills the animator slot of the monster's family; everything else starts in awake,
// so a ball that meets the monster in its first frame finds it whole.
//
// Sources: monster_script.cpp (start-up, damage, HP bar, burning), monster_death.cpp
// (the death, its endings, the soul drop) and monster_attack.cpp (attack timer, patrol,
// volleys).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/draw_source.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/render/animator.h"
#include "playfield/battle_link.h"
#include "playfield/boss_parts.h"
#include "playfield/damage_box.h"
#include "playfield/damage_sprite.h"
#include "playfield/monster_animator_slots.h"
#include "playfield/monster_attack_pattern.h"

namespace playfield {

class MonsterScript : public vel::Behaviour {
 public:
  std::string monsterID;     // selects every per-monster rule
  int32_t maxhp = 0;         // full hit points
  int32_t hp = 0;            // hit points left; below 1 the monster is dead
  int32_t atk = 0;           // damage of its shots, copied into each as `attack`
  float spd = 0;             // attack period: a volley when the timer's whole seconds equal 2 x spd
  int32_t gold = 0;          // paid at its death
  int32_t exp = 0;           // paid at its death
  int32_t dropChance = 0;    // soul drop chance in percent
  std::string movementType;  // "leftright_small", "leftright_medium"; anything else stands still
  std::string direction;     // patrol direction, "right" or "left"
  bool isGetSoul = false;    // the soul was already dropped
  vel::TemplateRef effectBurn;        // the flame attached to a burning monster
  vel::TemplateRef damageBox;         // the damage number
  vel::TemplateRef effectMonsterHit;  // the death burst
  vel::TemplateRef attackSlow;        // the shot templates (a shot, or a volley of shots)
  vel::TemplateRef attackNormal;
  vel::TemplateRef attackSpecial;
  vel::TemplateRef soulGet;           // the soul effect, animated by "grade"
  // The 53 animator slots (monster_animator_slots.h), animatorWolf ... animatorCNY.
#define VEL_MONSTER_SLOT_FIELD(Name) vel::Animator* animator##Name = nullptr;
  VEL_MONSTER_ANIMATOR_SLOTS(VEL_MONSTER_SLOT_FIELD)
#undef VEL_MONSTER_SLOT_FIELD
  float posX = 0;            // where it stood at start-up: the centre of its patrol
  float posY = 0;
  bool isFlee = false;       // stays false: a fleeing boss is its core's animation
  bool isDisable = false;    // a beaten dungeon-boss wing or claw: takes no damage, fires nothing
  float countWalk = 0;       // the attack timer, seconds of play
  int32_t burnTime = 0;      // burn ticks since burning last started or was renewed
  OffsetCycle posDamage;     // offset of the next damage box: 0.1, 0.2 or 0.3
  int32_t skillCount1 = 0;   // pity counter of "Killer" for this monster
  vel::ComponentRef<BattleLink> gm;  // the battle, found at start-up
  vel::ComponentRef<DamageSprite> ds;

  // Where "Killer" and the soul roll draw from: the game stream in play.
  vel::DrawSource* draws = &vel::gameDraws();

  // The animator in a slot, by its index in MonsterAnimatorSlots::names().
  vel::Animator*& slot(std::size_t index);

  // ---- Engine hooks ----
  void awake() override;   // the start-up
  void update() override;  // the attack timer, then the patrol, while play runs
  const vel::MethodRegistry& methods() const override;

  // ---- Hits ----
  // Takes a hit: type "ball" (the main ball, the shadow ball, extra balls) or "pet".
  void MonsterDamage(int32_t damage, std::string_view type);
  // Shows the damage number and, while the monster lives, the HP bar for 2 seconds.
  void showDamageBoxBrick(int32_t damage);
  void hideBoxHPAfterSecond();  // delayed call: hides the HP bar
  vel::Routine backtoIddle();   // clears the hit animation 0.7 s later
  vel::Routine burnCondition(); // ticks at once, then every 3 s, four ticks a burn
  void destroyBurnEffect();     // every child goes: the flames and the HP bar

  // ---- Death ----
  void setParticleColor();      // the death burst in the id's colours
  void gameOverBossDefeat();    // delayed call: the battle's boss end
  void chanceDropSoul();        // the quest books, the level-clear request, the soul drop

  // ---- Attacks ----
  void monsterAttackFire();     // the main volley of the id
  void launch2ndAttack();       // delayed call: the follow-up volley

 private:
  BattleLink* battle() const { return gm.get(); }
  vel::Scene& scene() const { return gameObject().scene(); }
  vel::Animator* familyAnimator();
  void setHit(bool on);
  void ignite();
  void die(BossParts::DeathCause cause);
  void end(BossParts::DeathCause cause);
  void endDungeonBoss();
  void destroyCore(double seconds);
  void fireVolley(const MonsterAttackPattern::Volley& volley);
  void patrol();

  vel::ObjectRef hpBar_;  // child 0 at start-up; gone with destroyBurnEffect
  bool died_ = false;     // the death runs once
};

}  // namespace playfield
