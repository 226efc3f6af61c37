#pragma once
// The battle's payout as rules: each end of a run (every loss, and the win) turns the
// base earnings into totals with the card bonuses and pays what earlier payouts of the
// same battle did not; the doubled reward pays half the shown totals once more. The
// controller passes the amounts to SaveSystem::PlayerStatusChanges and the pet list.
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/records.h"

namespace Payout {

// passedLevel of a new battle: it matches no level index, so the level where the first
// run ends always pays its experience, level index 0 included.
inline constexpr int32_t kNoLevelPaid = -1;
// From this character level on the payout pays no experience.
inline constexpr int32_t kNoExpFromLevel = 99;
// A pet gains experience only while that keeps it at this level or below.
inline constexpr int32_t kPetLevelCap = 25;

// Experience, gold and gems, as earned, shown or paid.
struct Earnings {
  int32_t exp = 0;
  int32_t gold = 0;
  int32_t gem = 0;
  bool operator==(const Earnings&) const = default;
};

// The controller's fields a payout reads.
struct Battle {
  std::string_view location;
  int gameStage = 1;
  int currentLevelIndex = 0;
  Earnings base;                        // earnedExp, earnedGold, earnedGem: never bonus
  Earnings saved;                       // the "Saved" fields: totals paid so far
  int32_t passedLevel = kNoLevelPaid;
  int32_t abilityExp = 0;               // "expUP" cards taken
  int32_t abilityGold = 0;              // "goldUP" cards taken
  int32_t level = 1;                    // character level
};

// One payout: the controller's new fields and what goes to the saves.
struct Result {
  Earnings base;          // the new earnings fields: the level experience added once
  Earnings shown;         // the totals the result texts show, and the new "Saved" fields
  Earnings paid;          // the deltas for the player record (no experience from level 99)
  int32_t petExp = 0;     // what each equipped pet is offered (the level limit is not a pet's)
  int32_t passedLevel = 0;
  bool operator==(const Result&) const = default;
};

// Total of a base amount with n bonus cards: base + ceil(base / d) x n, with d 50 in the
// weekday dungeons and 10 elsewhere, pinned to the int32 range.
int32_t withBonus(int32_t base, int32_t cards, bool weekdayDungeon);

// One payout: the level experience of the level where the run ends (once per level
// index), the totals, and the difference to what earlier payouts paid.
Result pay(const Battle& b);

// The pet list after a payout offering `gain` experience to every equipped pet; a pet
// whose level would pass the cap gains nothing. Nothing when no pet changed: the list is
// then not written.
std::optional<PetData> petsAfter(const PetData& pets, int32_t gain);

// The doubled reward from the totals the panel shows.
struct Doubled {
  Earnings shown;  // x + ceil(x / 2)
  Earnings paid;   // ceil(x / 2); no experience above character level 98
  bool operator==(const Doubled&) const = default;
};
Doubled doubled(const Earnings& shownTotals, int32_t level);

}  // namespace Payout
