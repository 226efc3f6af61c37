// The brick's own rules: start-up, the hit with its burst, hit animation and HP bar, the
// damage numbers, the gift boxes of the tree and the basket, and burning.
#include "playfield/brick_script.h"

#include <algorithm>
#include <optional>
#include <string>

#include "data/saturating.h"
#include "engine/base/log.h"
#include "engine/render/animator.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "playfield/brick_drop_rule.h"
#include "playfield/content_paths.h"
#include "playfield/content_records.h"
#include "playfield/hp_bar.h"

namespace playfield {
namespace {

constexpr vel::Colour kBurstDark = vel::Colour::bytes(68, 51, 85, 255);
constexpr double kHitBurstSeconds = 0.5;
constexpr double kHitAnimationSeconds = 0.2;
constexpr double kHpBarSeconds = 2;
constexpr double kFirstTickSeconds = 1;  // a fresh or renewed burn waits this long for its first tick
constexpr double kTickSeconds = 3;
constexpr int32_t kTicksPerBurn = 4;
constexpr int kGiftBoxPositions = 5;  // a cycle of gift boxes goes round this many event positions

// The i-th gift box of a cycle (0..4): the tree always drops its gift box, the basket
// the two eggs by turns.
vel::TemplateRef giftBoxOf(std::string_view brickID, int index, const vel::TemplateRef& eventGiftBox) {
  if (brickID == "christmastree") return eventGiftBox;
  if (brickID == "easterBasket")
    return vel::findTemplate(index % 2 == 0 ? ContentPaths::kEasterEgg1 : ContentPaths::kEasterEgg2);
  return nullptr;
}

}  // namespace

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
  BattleLink* battle = link();
  damageSprite();
  damageCycle_.reset();
  posDamage = damageCycle_.offset();
  if (!hasHpBar()) return;
  maxHitsToBreak = hitsToBreak;
  // The bar is the first child now; a flame attached later never takes its place.
  if (gameObject().children().empty()) return;
  vel::GameObject* bar = gameObject().children().front();
  hpBar_ = vel::ObjectRef(bar);
  if (auto* look = bar->getComponent<vel::SpriteRenderer>(); look && battle) look->sprite = battle->battle().hpBar100;
  bar->setActive(false);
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

void BrickScript::BreakBrick(int32_t damage) {
  hitsToBreak = saturate32(static_cast<int64_t>(hitsToBreak) - damage);
  BattleLink* battle = link();
  if (hitExplosion) {
    vel::GameObject& burst = spawnTimedPicture(*hitExplosion, transform(), std::nullopt, {}, kHitBurstSeconds);
    if (auto* particles = burst.getComponentInChildren<vel::ParticleBurst>(true); particles && battle)
      particles->setStartColour(kBurstDark, battle->getBrickExplodeColor(brickID));
  }
  if (auto* animator = gameObject().getComponent<vel::Animator>()) animator->setBool("isHit", true);
  invoke("isHitNormal", kHitAnimationSeconds);
  vel::GameObject* bar = hpBar_.get();
  if (!hasHpBar() || hitsToBreak < 1 || !bar || !battle) return;
  if (auto* look = bar->getComponent<vel::SpriteRenderer>())
    look->sprite = HpBar::picture(battle->battle(), HpBar::percent(hitsToBreak, maxHitsToBreak));
  bar->setActive(true);
  invoke("hideBoxHPAfterSecond", kHpBarSeconds);
}

void BrickScript::showDamageBoxBrick(int32_t damage) {
  DamageSprite* numbers = damageSprite();
  if (!damageBox || !numbers) return;
  showDamageBox(*damageBox, transform(), numbers->getDamageBox(damage), DamageBoxMotion::Damage, damageCycle_);
  posDamage = damageCycle_.offset();
}

void BrickScript::dropGiftBox() {
  const int index = std::min(gifFlag, kGiftBoxPositions - 1);
  gifFlag = gifFlag >= kGiftBoxPositions - 1 ? 0 : gifFlag + 1;
  const vel::TemplateRef box = giftBoxOf(brickID, index, eventGiftBox);
  if (!box) return;
  const std::vector<vel::GameObject*> positions = gameObject().scene().findGameObjectsWithTag("eventObjectPos");
  if (positions.empty()) {
    vel::logError("content: no eventObjectPos for the gift boxes of " + brickID);
    return;
  }
  // A layout with fewer event positions than a cycle's goes round the ones it has.
  const vel::Transform& at = positions[static_cast<std::size_t>(index) % positions.size()]->transform();
  gameObject().scene().instantiate(box, at.position(), at.rotation());
}

void BrickScript::setCondition() {
  BattleLink* battle = link();
  if (!battle) return;
  const BattleState& s = battle->battle();
  if (s.ability1 != "fire" && s.ability2 != "fire" && s.ability3 != "fire") return;
  if (effectBurn) gameObject().scene().instantiate(effectBurn, transform().position(), 0, &gameObject());
  battle->playBurn();
  const int32_t before = burnTime;
  burnTime = 0;
  // A burn that has ticked is renewed in place; one still waiting for its first tick
  // gets a second routine beside it (both share burnTime).
  if (before <= 0) startRoutine(burnCondition());
}

vel::Routine BrickScript::burnCondition() {
  if (burnTime == 0) co_await vel::waitSeconds(kFirstTickSeconds);
  BattleLink* battle = link();
  if (!battle) co_return;
  const BattleState& s = battle->battle();
  const int32_t fireSlots = (s.ability1 == "fire") + (s.ability2 == "fire") + (s.ability3 == "fire");
  const int32_t fire = saturate32(static_cast<int64_t>(s.stageDamage) * fireSlots);
  hitsToBreak = saturate32(static_cast<int64_t>(hitsToBreak) - fire);
  showDamageBoxBrick(fire);
  burnTime = addSaturated(burnTime, 1);
  battle->playBurn();
  if (hitsToBreak >= 1) {
    if (burnTime >= kTicksPerBurn) {
      burnTime = 0;
      destroyBurnEffect();
      co_return;
    }
    co_await vel::waitSeconds(kTickSeconds);
    startRoutine(burnCondition());
    co_return;
  }
  battle->playDestroyBrick();
  if (isChest()) battle->playGetItemSoul();
  battle->playBurn();
  BrickDropTemplates own;
  own.explosion = explosion;
  own.dropCoin = dropCoin;
  own.dropItem = dropItem;
  own.dropLife = dropLife;
  BrickDropRule::destroyAndDrop(*this, BrickDestroyer::Burning, own, *battle, *draws);
}

void BrickScript::destroyBurnEffect() {
  for (vel::GameObject* child : gameObject().children()) gameObject().scene().destroy(*child);
}

void BrickScript::hideBoxHPAfterSecond() {
  if (vel::GameObject* bar = hpBar_.get()) bar->setActive(false);
}

void BrickScript::isHitNormal() {
  if (auto* animator = gameObject().getComponent<vel::Animator>()) animator->setBool("isHit", false);
}

}  // namespace playfield
