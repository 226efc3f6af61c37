#pragma once
// The flat bonus of the passive skills "More Attack" (ATK) and "More Defence" (DEF),
// which share one table; the battle and the status screen both add it.
#include <cstdint>

namespace PassiveSkillBonus {

inline constexpr int32_t kMaxLevel = 5;

// The bonus of a skill level: 3, 5, 7, 10, 15 for levels 1..5. The level comes from
// a save file: above 5 counts as 5 and below 1 as none, each odd value logged once.
int32_t bonus(int32_t level);

}  // namespace PassiveSkillBonus
