/*
 * Decides a chance roll by comparing one random draw with a bound, or letting the pity counter
 * force a success.
 */
#include "playfield/skill_proc.h"

#include <algorithm>

namespace playfield::SkillProc {
namespace {

// Levels 1..5: 5, 7, 9, 11 and 15 percent, or a pity counter of 20, 15, 11, 9 and 6.
constexpr Bound kLevels[] = {{6, 20}, {8, 15}, {10, 11}, {12, 9}, {16, 6}};

}  // namespace

Bound forLevel(int32_t level) { return kLevels[std::clamp<int32_t>(level, 1, 5) - 1]; }

bool fires(Bound bound, int32_t counter, vel::DrawSource& draws) {
  // The draw runs from 1 to 100, so below = 6 succeeds on 1 to 5, five percent.
  const int r = draws.range(1, 101);
  return r < bound.below || counter >= bound.counter;
}

bool fires(int32_t level, int32_t counter, vel::DrawSource& draws) {
  if (level < 1) return false;
  return fires(forLevel(level), counter, draws);
}

}  // namespace playfield::SkillProc
