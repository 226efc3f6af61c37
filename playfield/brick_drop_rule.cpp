#include "playfield/brick_drop_rule.h"

#include <optional>
#include <string>

#include "data/player_changes.h"
#include "data/pref_keys.h"
#include "data/saturating.h"
#include "engine/base/event_log.h"
#include "engine/core/scene.h"
#include "engine/render/animator.h"
#include "engine/render/particles.h"
#include "playfield/ball_skills.h"
#include "playfield/brick_script.h"
#include "playfield/damage_box.h"
#include "playfield/skill_proc.h"

namespace playfield::BrickDropRule {
namespace {

// How the destroyers differ: whether the main ball's event-brick rules apply (the others
// pay trees, baskets and event boxes as ordinary bricks) and whether "Brick Regeneration"
// is rolled. Every one pays chests, gold, lives with the tutorial-or-level-3 test and shards,
// and bursts in the blended colour.
struct Variant {
  bool eventRules;
  bool regeneration;
};

Variant variantOf(BrickDestroyer who) {
  switch (who) {
    case BrickDestroyer::MainBall:
      return {true, true};
    case BrickDestroyer::PetShot:
      return {false, true};
    case BrickDestroyer::ShadowBall:
    case BrickDestroyer::Laser:
    case BrickDestroyer::Burning:
      return {false, false};
  }
  return {false, false};
}

constexpr vel::Colour kBurstDark = vel::Colour::bytes(68, 51, 85, 255);
constexpr int kGoldBelowOrAt = 50;  // percent
constexpr int kLifeBelowOrAt = 5;
constexpr int kEventGoldBelowOrAt = 60;
constexpr int kEventGemBelowOrAt = 97;
constexpr int kEventPityDraw = 99;  // what the draw becomes once the pity count is reached

int percentDraw(vel::DrawSource& draws) { return draws.range(1, 101); }

// A copy of a template at the brick, kept for `seconds` (forever when none).
vel::GameObject* placeAt(const vel::TemplateRef& t, const BrickScript& brick, std::optional<double> seconds = {}) {
  if (!t) return nullptr;
  const vel::Transform& at = brick.transform();
  if (seconds) return &spawnTimedPicture(*t, at, std::nullopt, {}, *seconds);
  return &brick.gameObject().scene().instantiate(t, at.position(), at.rotation());
}

void chestLoot(BrickScript& brick, const BrickDropTemplates& t, BattleLink& battle) {
  const int32_t grade = battle.getDropItemfromChest(brick.brickID);
  if (vel::GameObject* display = placeAt(t.dropItem, brick, kChestDisplaySeconds))
    if (auto* animator = display->getComponentInChildren<vel::Animator>(true)) animator->setInteger("grade", grade);
}

// An event box's gold, gems or item, with the count kept across battles that makes the
// item certain at the 50th box since the last one.
void eventBoxLoot(BrickScript& brick, std::string_view counterKey, const BrickDropTemplates& t,
                  vel::DrawSource& draws) {
  int r = percentDraw(draws);
  const int32_t count = addSaturated(prefInt(counterKey), 1);
  setPrefInt(counterKey, count);
  if (count >= kEventBoxPity) r = kEventPityDraw;
  if (r <= kEventGoldBelowOrAt) {
    placeAt(t.dropEventGold, brick);
  } else if (r <= kEventGemBelowOrAt) {
    placeAt(t.dropEventGem, brick);
  } else {
    setPrefInt(counterKey, 0);
    placeAt(t.dropEventItem, brick);
  }
  placeAt(t.smokeEffect, brick, kSmokeSeconds);
}

void ordinaryLoot(BrickScript& brick, const BrickDropTemplates& t, BattleLink& battle, vel::DrawSource& draws) {
  if (percentDraw(draws) <= kGoldBelowOrAt) {
    battle.UpdateGold(brick.points);
    placeAt(t.dropCoin, brick, kCoinSeconds);
  }
  if (percentDraw(draws) <= kLifeBelowOrAt &&
      (prefInt(PrefKey::tutorialSeq) > 1 || battle.battle().gameLevel == 3))
    placeAt(t.dropLife, brick);
  BattleState& s = battle.battle();
  if (brick.brickID == "halloweenpumpkin") {
    s.totalShard = addSaturated(s.totalShard, 1);
    SaveSystem::ConsumeDataChanges(0, 1, 0, 0, 0, 0, 0, 0, 0);
  } else if (brick.brickID == "chineseLantern") {
    s.totalShard = addSaturated(s.totalShard, 1);
    SaveSystem::ConsumeDataChanges(0, 0, 1, 0, 0, 0, 0, 0, 0);
  }
}

void regeneration(BattleLink& battle, vel::DrawSource& draws, int32_t& counter) {
  const int32_t level = battle.skillSnapshot().skillHP3;
  if (level < 1) return;
  if (SkillProc::fires(SkillProc::kBrickRegeneration, counter, draws)) {
    battle.UpdateLives(BallSkills::regenerationHeal(level));
    counter = 0;
    battle.respawnSkillIcon("hp3");
  } else {
    counter = addSaturated(counter, 1);
  }
}

}  // namespace

bool destroyAndDrop(BrickScript& brick, BrickDestroyer who, const BrickDropTemplates& t, BattleLink& battle,
                    vel::DrawSource& draws, int32_t* regenerationCounter) {
  if (brick.destroyed()) return false;
  const Variant variant = variantOf(who);
  const std::string& id = brick.brickID;
  vel::logEvent("brickDeath", {brick.gameObject().id(), id});
  if (brick.isChest()) {
    chestLoot(brick, t, battle);
  } else if (variant.eventRules && brick.hasHpBar()) {
    // The tree's and the basket's gift boxes came with the hits.
  } else if (variant.eventRules && id == "christmasbox") {
    eventBoxLoot(brick, PrefKey::eventChristmasRand, t, draws);
  } else if (variant.eventRules && (id == "easterEgg1" || id == "easterEgg2")) {
    eventBoxLoot(brick, PrefKey::eventEasterRand, t, draws);
  } else {
    ordinaryLoot(brick, t, battle, draws);
  }
  if (variant.regeneration && regenerationCounter) regeneration(battle, draws, *regenerationCounter);

  if (vel::GameObject* burst = placeAt(t.explosion, brick, kExplosionSeconds))
    if (auto* particles = burst->getComponentInChildren<vel::ParticleBurst>(true))
      particles->setStartColour(kBurstDark, battle.getBrickExplodeColor(id));
  brick.gameObject().scene().destroy(brick.gameObject());
  battle.UpdateNumberOfBricks();
  return true;
}

}  // namespace playfield::BrickDropRule
