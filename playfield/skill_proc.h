#pragma once
// Whether a chance skill fires: "Critical" (the ball), "Evade" (the shield) and "Killer"
// (the monsters) roll the same table, each with a pity counter of its own object that
// makes a long run of misses end; "Counter Recovery" and "Brick Regeneration" roll a
// fixed chance with a counter of their own. Each roll makes exactly one draw from
// [1, 101), before the counter is looked at; the caller keeps and updates its counter.
#include <cstdint>

#include "engine/base/draw_source.h"

namespace playfield::SkillProc {

struct Bound {
  int below;        // fires when the draw is below this
  int32_t counter;  // or when the pity counter is at least this
};

// The table row of a skill level; levels above 5 roll as 5. Level 1 or more only.
Bound forLevel(int32_t level);

// One roll at a skill level (a level below 1 is the skill not learned: no draw, false).
bool fires(int32_t level, int32_t counter, vel::DrawSource& draws);

// "Counter Recovery": 10 percent, or a counter of at least 10.
inline constexpr Bound kCounterRecovery{11, 10};
// "Brick Regeneration": 20 percent, or a counter of at least 5.
inline constexpr Bound kBrickRegeneration{21, 5};
// One roll against a fixed bound.
bool fires(Bound bound, int32_t counter, vel::DrawSource& draws);

}  // namespace playfield::SkillProc
