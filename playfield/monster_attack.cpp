// A monster's attack timer, its patrol and its volleys.
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "playfield/content_fault.h"
#include "playfield/monster_attack_script.h"
#include "playfield/monster_script.h"
#include "playfield/patrol.h"

namespace playfield {

// Time counts only while play is enabled and not over, so a pause delays the next volley instead
// of using up its wait. Patrolling goes on for a fleeing or disabled monster; only the attack is
// held back.
void MonsterScript::update() {
  BattleLink* link = battle();
  if (link == nullptr) return;
  const BattleState& state = link->battle();
  if (!state.gameEnable || state.gameOver) return;
  countWalk += static_cast<float>(scene().engine().deltaTime());
  // Only during the one second whose whole part equals 2 x spd, on its first frame.
  if (2 * spd == std::trunc(countWalk) && !isFlee && !isDisable) {
    // With spd 2 the volley comes once the count reaches 4 seconds. Without this reset it would be
    // fired again on every frame of that second. The count restarts even when hp is below 1 and
    // nothing is fired.
    countWalk = 0;
    if (hp >= 1) monsterAttackFire();
  }
  patrol();
}

// Walks a fixed step per frame around posX. The edge is tested before the step, so a step may
// carry past it, and the turning frame does not move. Any direction other than "left" or "right"
// stands still.
void MonsterScript::patrol() {
  const auto walk = patrolOf(movementType);
  if (!walk) return;
  vel::Transform& t = transform();
  const vel::Vec3 at = t.position();
  if (direction == "right") {
    if (at.x < posX + walk->halfWidth) t.setPosition({at.x + walk->step, at.y, 0});
    else direction = "left";
  } else if (direction == "left") {
    if (at.x > posX - walk->halfWidth) t.setPosition({at.x - walk->step, at.y, 0});
    else direction = "right";
  }
}

void MonsterScript::monsterAttackFire() {
  BattleLink* link = battle();
  if (link == nullptr) return;
  fireVolley(MonsterAttackPattern::mainVolley(monsterID));
  const BattleState& state = link->battle();
  // The delay depends on the id and the place alone, not on whether the main volley produced any
  // shots.
  if (const auto delay = MonsterAttackPattern::followUpDelay(monsterID, state.gameLocation, state.gameStage))
    invoke("launch2ndAttack", *delay);
}

void MonsterScript::launch2ndAttack() { fireVolley(MonsterAttackPattern::followUpVolley(monsterID)); }

void MonsterScript::fireVolley(const MonsterAttackPattern::Volley& volley) {
  using MonsterAttackPattern::ShotTemplate;
  BattleLink* link = battle();
  // An empty volley ends here without a sound or a fault report, which is how ids without a
  // follow-up row pass through.
  if (volley.shots == 0 || link == nullptr) return;
  const vel::TemplateRef& shotTemplate = volley.shotTemplate == ShotTemplate::Normal    ? attackNormal
                                         : volley.shotTemplate == ShotTemplate::Special ? attackSpecial
                                                                                         : attackSlow;
  if (!shotTemplate) {
    reportContentFault("no shot " + monsterID, "monster \"" + monsterID + "\" has no shot template for its volley");
    return;
  }
  vel::GameObject& made = scene().instantiate(*shotTemplate, transform().position(), transform().rotation());
  std::vector<MonsterAttackScript*> shots;
  if (volley.fromChildren) {
    for (vel::GameObject* child : made.children())
      if (auto* s = child->getComponent<MonsterAttackScript>(); s && shots.size() < static_cast<std::size_t>(volley.shots))
        shots.push_back(s);
  } else if (auto* s = made.getComponent<MonsterAttackScript>()) {
    shots.push_back(s);
  }
  // A partly filled volley is reported but still flies: 2 shots found of 3 are launched. An empty
  // one is destroyed at once, as it has no shot whose end would remove it.
  if (shots.size() < static_cast<std::size_t>(volley.shots)) {
    reportContentFault("short volley " + monsterID + " " + made.name(),
                       "monster \"" + monsterID + "\": its volley \"" + made.name() + "\" holds " +
                           std::to_string(shots.size()) + " of its " + std::to_string(volley.shots) + " shots");
    if (shots.empty()) {
      scene().destroy(made);
      return;
    }
  }
  for (MonsterAttackScript* s : shots) {
    // The damage is copied at launch, so a later change of atk does not reach shots in flight.
    s->attack = atk;
    if (!volley.templateSprite)
      if (auto* r = s->gameObject().getComponent<vel::SpriteRenderer>()) r->sprite = link->getAttackMonster(monsterID);
  }
  link->playMonsterAttack();
}

}  // namespace playfield
