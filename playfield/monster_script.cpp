// The monster's start-up, the hits it takes, its HP bar and its burning.
#include "playfield/monster_script.h"

#include <algorithm>
#include <limits>

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "playfield/hp_bar.h"
#include "playfield/skill_proc.h"

namespace playfield {
namespace {

// Turns each name of the slot list into a pointer to its animator field. The class declares the
// fields from the same list, so a new name gains its field and its entry here together, and the
// list's order sets the index.
#define VEL_MONSTER_SLOT_MEMBER(Name) &MonsterScript::animator##Name,
constexpr vel::Animator* MonsterScript::*kSlots[] = {VEL_MONSTER_ANIMATOR_SLOTS(VEL_MONSTER_SLOT_MEMBER)};
#undef VEL_MONSTER_SLOT_MEMBER

constexpr int32_t kKillerDamage = 99999;  // "Killer": the instant kill, shown as the kill picture
constexpr double kHitSeconds = 0.7;       // the hit animation
constexpr double kHpBarSeconds = 2;       // the HP bar after a hit
// The first tick comes at once, so an unrenewed burn of four ticks lands at 0, 3, 6 and 9 seconds.
constexpr double kBurnTickSeconds = 3;
constexpr int32_t kBurnTicks = 4;

bool isMetalSlime(std::string_view id) { return id == "slimeMetal" || id == "slimeBigMetal"; }

// Subtracts in 64 bits and clamps, so extreme values can't wrap: 10 minus -2147483648 gives
// 2147483647.
int32_t minus(int32_t a, int32_t b) {
  const int64_t r = static_cast<int64_t>(a) - b;
  return static_cast<int32_t>(std::clamp<int64_t>(r, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

int32_t plusOne(int32_t v) { return v == std::numeric_limits<int32_t>::max() ? v : v + 1; }

}  // namespace

// The index isn't checked here, so it must come from the slot list, as slotOf's result does.
vel::Animator*& MonsterScript::slot(std::size_t index) { return this->*kSlots[index]; }

// Delayed calls find their method by these names, so an entry must match the string given to
// invoke, as "hideBoxHPAfterSecond" does below.
const vel::MethodRegistry& MonsterScript::methods() const {
  static const auto table = vel::MethodRegistry::of<MonsterScript>({
      {"hideBoxHPAfterSecond", &MonsterScript::hideBoxHPAfterSecond},
      {"gameOverBossDefeat", &MonsterScript::gameOverBossDefeat},
      {"launch2ndAttack", &MonsterScript::launch2ndAttack},
  });
  return table;
}

void MonsterScript::awake() {
  gm = scene().findObjectOfType<BattleLink>();
  ds = scene().findObjectOfType<DamageSprite>();
  // maxhp must be set before this runs, or the monster starts with no hit points and ignores its
  // hits.
  hp = maxhp;
  const vel::Vec3 at = transform().position();
  posX = at.x;
  posY = at.y;
  isGetSoul = false;
  isFlee = false;
  isDisable = false;
  posDamage.reset();
  skillCount1 = 0;
  // The bar is recognised only by being child 0, so it has to be taken now, before any flame is
  // attached as a further child.
  if (!gameObject().children().empty()) {
    vel::GameObject* bar = gameObject().children().front();
    hpBar_ = bar;
    if (auto* r = bar->getComponent<vel::SpriteRenderer>(); r && battle()) r->sprite = battle()->battle().hpBar100;
    bar->setActive(false);
  }
  if (monsterID == "yetiHead" && animatorYeti && battle()) {
    // Stage 15 selects mode 2, stage 20 mode 3, and every other stage mode 1.
    const int32_t stage = battle()->battle().gameStage;
    animatorYeti->setInteger("mode", stage == 15 ? 2 : stage == 20 ? 3 : 1);
  }
}

// Null when the id has no slot or its slot was never filled, so callers must check.
vel::Animator* MonsterScript::familyAnimator() {
  const auto index = MonsterAnimatorSlots::slotOf(monsterID);
  return index ? slot(*index) : nullptr;
}

void MonsterScript::setHit(bool on) {
  if (vel::Animator* a = familyAnimator()) a->setBool("isHit", on);
  if (BossParts::isWing(monsterID) && animatorWingOther) animatorWingOther->setBool("isBalance", on);
}

void MonsterScript::MonsterDamage(int32_t damage, std::string_view type) {
  BattleLink* link = battle();
  if (link == nullptr || isDisable || hp < 1) return;
  const SkillData& skills = link->skillSnapshot();
  // Comes before "Killer", which can still replace the 1 with 99999. Burn ticks don't pass through
  // here, so they hurt a metal slime in full.
  if (isMetalSlime(monsterID)) damage = 1;
  if (skills.skillATK2 >= 1 && type == "ball" && !BossParts::isBossPart(monsterID)) {
    // The counter grows by one with each ball hit that fails to fire the skill and restarts at 0
    // when it fires.
    if (SkillProc::fires(skills.skillATK2, skillCount1, *draws)) {
      link->respawnSkillIcon("atk2");
      skillCount1 = 0;
      damage = kKillerDamage;
    } else {
      skillCount1 = plusOne(skillCount1);
    }
  }
  // Hit points drop before the number is shown, because showDamageBoxBrick reads the new hp to
  // fill the bar, or to leave it alone on a death.
  hp = minus(hp, damage);
  showDamageBoxBrick(damage);
  setHit(true);
  // A killing hit ends here, so it neither ignites the monster nor starts the timer that clears
  // the hit animation.
  if (hp < 1) {
    die(BossParts::DeathCause::Hit);
    return;
  }
  if (type != "ball") return;  // a pet shot leaves "isHit" set until a ball's hit clears it
  if (link->battle().cardsHeld("fire") > 0) ignite();
  startRoutine(backtoIddle());
}

// One more flame on the monster; a burn starts unless one is already counting its ticks.
void MonsterScript::ignite() {
  // The flame becomes a child of the monster, which is how destroyBurnEffect finds it later.
  if (effectBurn) scene().instantiate(*effectBurn, transform().position(), 0, &gameObject());
  const int32_t before = burnTime;
  burnTime = 0;
  if (before == 0) startRoutine(burnCondition());
}

void MonsterScript::showDamageBoxBrick(int32_t damage) {
  BattleLink* link = battle();
  if (damageBox) {
    vel::SpriteRef picture = nullptr;
    if (damage == kKillerDamage) picture = link ? link->battle().hitSpriteDamageKill : nullptr;
    else if (DamageSprite* numbers = ds.get()) picture = numbers->getDamageBox(damage);
    showDamageBox(*damageBox, transform(), picture, DamageBoxMotion::Damage, posDamage);
  }
  if (hp < 1 || link == nullptr) return;
  // The bar may never have existed or may have gone with the flames; then only the damage number
  // appears.
  vel::GameObject* bar = hpBar_.get();
  if (bar == nullptr) return;
  if (auto* r = bar->getComponent<vel::SpriteRenderer>()) r->sprite = HpBar::picture(link->battle(), HpBar::percent(hp, maxhp));
  bar->setActive(true);
  invoke("hideBoxHPAfterSecond", kHpBarSeconds);
}

void MonsterScript::hideBoxHPAfterSecond() {
  if (vel::GameObject* bar = hpBar_.get()) bar->setActive(false);
}

vel::Routine MonsterScript::backtoIddle() {
  co_await vel::waitSeconds(kHitSeconds);
  setHit(false);
}

vel::Routine MonsterScript::burnCondition() {
  // Each pass is one tick; a renewal (burnTime back to 0) lets four more follow.
  while (true) {
    BattleLink* link = battle();
    // Checked again after each wait, since a ball may have killed the monster or its part may have
    // been disabled during the 3 seconds.
    if (link == nullptr || isDisable || hp < 1) co_return;
    const BattleState& state = link->battle();
    // Worked out afresh at each tick, so cards gained or lost during a burn count: stage damage
    // 120 with 2 fire cards burns for 240. The product is taken in 64 bits and clamped to fit hp.
    const int32_t fire = static_cast<int32_t>(std::clamp<int64_t>(
        static_cast<int64_t>(state.stageDamage) * state.cardsHeld("fire"), std::numeric_limits<int32_t>::min(),
        std::numeric_limits<int32_t>::max()));
    hp = minus(hp, fire);
    showDamageBoxBrick(fire);
    burnTime = plusOne(burnTime);
    link->playBurn();
    if (hp < 1) {
      die(BossParts::DeathCause::Burn);
      co_return;
    }
    // A ball hit at 4 seconds, after two ticks, puts the count back to 0, so ticks follow at 6, 9,
    // 12 and 15 before the burn ends. The zero set here lets a later hit start a new burn.
    if (burnTime >= kBurnTicks) {
      burnTime = 0;
      destroyBurnEffect();
      co_return;
    }
    co_await vel::waitSeconds(kBurnTickSeconds);
  }
}

void MonsterScript::destroyBurnEffect() {
  for (vel::GameObject* child : gameObject().children()) scene().destroy(*child);
}

}  // namespace playfield
