/*
 * Turns base earnings into bonus totals and pays only what earlier payouts have not covered. The
 * caller must store the returned base, shown totals and passedLevel before the next payout, or the
 * same amounts are paid again. Pet experience and the doubled reward are worked out separately
 * from those totals.
 */
#include "battle/payout.h"

#include "data/level_curve.h"
#include "data/saturating.h"
#include "playfield/level_tables.h"

namespace Payout {
namespace {

constexpr int64_t kDungeonDivisor = 50;
constexpr int64_t kOtherDivisor = 10;

int32_t difference(int32_t total, int32_t paid) { return saturate32(int64_t{total} - paid); }

int32_t half(int32_t x) { return saturate32(ceilDiv(x, 2)); }

}  // namespace

int32_t withBonus(int32_t base, int32_t cards, bool weekdayDungeon) {
  if (cards <= 0) return base;
  const int64_t d = weekdayDungeon ? kDungeonDivisor : kOtherDivisor;
  // Base 101 with 2 cards gives 101 + 11 x 2 = 123, or 101 + 3 x 2 = 107 in a weekday dungeon.
  return saturate32(int64_t{base} + ceilDiv(base, d) * cards);
}

Result pay(const Battle& b) {
  Result r;
  r.base = b.base;
  if (b.passedLevel != b.currentLevelIndex)
    r.base.exp = addSaturated(r.base.exp, playfield::LevelTables::expLevel(b.location, b.gameStage, b.currentLevelIndex));
  const bool dungeon = playfield::LevelTables::isWeekdayDungeon(b.location);
  r.shown = {withBonus(r.base.exp, b.abilityExp, dungeon), withBonus(r.base.gold, b.abilityGold, dungeon), r.base.gem};
  // Taken before the character's level limit is applied, so pets still gain when the player's
  // share is 0.
  r.petExp = difference(r.shown.exp, b.saved.exp);
  r.paid = {b.level >= kNoExpFromLevel ? 0 : r.petExp, difference(r.shown.gold, b.saved.gold),
            difference(r.shown.gem, b.saved.gem)};
  r.passedLevel = b.currentLevelIndex;
  return r;
}

std::optional<PetData> petsAfter(const PetData& pets, int32_t gain) {
  if (gain <= 0) return std::nullopt;
  PetData after = pets;
  bool changed = false;
  for (PetOwn& pet : after.petOwn) {
    if (!pet.isEquip) continue;
    const int32_t exp = addSaturated(pet.currentExp, gain);
    // The whole gain is refused, not trimmed to fit under the cap.
    if (petLevelAt(exp).level > kPetLevelCap) continue;
    pet.currentExp = exp;
    changed = true;
  }
  if (!changed) return std::nullopt;
  return after;
}

Doubled doubled(const Earnings& x, int32_t level) {
  Doubled d;
  d.paid = {level >= kNoExpFromLevel ? 0 : half(x.exp), half(x.gold), half(x.gem)};
  // Shown experience grows even when none is paid: 7 becomes 11 at any level.
  d.shown = {addSaturated(x.exp, half(x.exp)), addSaturated(x.gold, half(x.gold)), addSaturated(x.gem, half(x.gem))};
  return d;
}

}  // namespace Payout
