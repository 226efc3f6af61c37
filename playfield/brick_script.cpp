#include "playfield/brick_script.h"

#include "data/saturating.h"
#include "playfield/content_records.h"

namespace playfield {

void BrickScript::awake() {
  const auto* made = gameObject().getComponent<RecordOf<BrickRecord>>();
  if (!made) return;
  const BrickRecord& r = made->record;
  brickID = r.brickID;
  points = r.points;
  maxHitsToBreak = r.hitsToBreak;
  hitsToBreak = r.hitsToBreak;
  damageBox = vel::findTemplate(r.kit.damageBox);
  explosion = vel::findTemplate(r.kit.explosion);
  hitExplosion = vel::findTemplate(r.kit.hitExplosion);
  dropLife = vel::findTemplate(r.kit.dropLife);
  dropCoin = vel::findTemplate(r.kit.dropCoin);
  dropItem = vel::findTemplate(r.kit.dropItem);
  effectBurn = vel::findTemplate(r.kit.effectBurn);
  eventGiftBox = vel::findTemplate(r.kit.eventGiftBox);
}

void BrickScript::start() {
  link();
  damageSprite();
  damageCycle_.reset();
  posDamage = damageCycle_.offset();
}

const vel::MethodRegistry& BrickScript::methods() const {
  static const auto table = vel::MethodRegistry::of<BrickScript>({
      {"hideBoxHPAfterSecond", &BrickScript::hideBoxHPAfterSecond},
      {"isHitNormal", &BrickScript::isHitNormal},
  });
  return table;
}

BattleLink* BrickScript::link() {
  if (!link_) link_ = gameObject().scene().findObjectOfType<BattleLink>();
  return link_.get();
}

DamageSprite* BrickScript::damageSprite() {
  if (!ds_) ds_ = gameObject().scene().findObjectOfType<DamageSprite>();
  return ds_.get();
}

void BrickScript::BreakBrick(int32_t damage) { hitsToBreak = saturate32(static_cast<int64_t>(hitsToBreak) - damage); }

void BrickScript::showDamageBoxBrick(int32_t damage) {
  DamageSprite* numbers = damageSprite();
  if (!damageBox || !numbers) return;
  showDamageBox(*damageBox, transform(), numbers->getDamageBox(damage), DamageBoxMotion::Damage, damageCycle_);
  posDamage = damageCycle_.offset();
}

void BrickScript::setCondition() {}
void BrickScript::dropGiftBox() {}
void BrickScript::destroyBurnEffect() {}
void BrickScript::hideBoxHPAfterSecond() {}
void BrickScript::isHitNormal() {}

vel::Routine BrickScript::burnCondition() { co_return; }

}  // namespace playfield
