/*
 * Turns skill levels and hero values into speed, damage and heals. The skill functions answer 0
 * below level 1 before they touch a table, then take their row through rowOf(); those with a
 * factor round up through ceilProduct(). The only state kept is one warned flag in each skill
 * function, which limits the log to one line per table.
 */
#include "playfield/ball_skills.h"

#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "data/saturating.h"
#include "engine/base/log.h"

namespace playfield::BallSkills {
namespace {

constexpr float kBreakFactors[] = {0.5f, 0.75f, 1.0f, 1.5f};
constexpr int32_t kBounceSteps[] = {1, 2, 3, 5};
constexpr float kVampireFactors[] = {0.03f, 0.05f, 0.07f, 0.09f, 0.12f};
constexpr int32_t kRegenerationHeals[] = {2, 3, 4, 5};

// The row of a learned level (1 or more); above the table, its last row, said once per table.
template <class T>
T rowOf(std::span<const T> table, int32_t level, std::string_view skill, bool& warned) {
  // The level must be 1 or more, since level 1 reads index 0 and a 0 would wrap to a huge index.
  // Level 6 of a four-row table gives the fourth row.
  if (level > static_cast<int32_t>(table.size())) {
    if (!warned) vel::logWarn("skill \"" + std::string(skill) + "\" at level " + std::to_string(level) +
                              " counts as level " + std::to_string(table.size()));
    warned = true;
    return table.back();
  }
  return table[static_cast<std::size_t>(level - 1)];
}

// ceil(damage x factor) in single precision, pinned to the int32 range.
int32_t ceilProduct(int32_t damage, float factor) {
  const float product = std::ceil(static_cast<float>(damage) * factor);
  // The upper test is >= because a float cannot hold 2147483647, while -2^31 is exact and may pass
  // to the cast.
  if (product >= 2147483648.0f) return INT32_MAX;  // 2^31 and beyond
  if (product < -2147483648.0f) return INT32_MIN;
  return static_cast<int32_t>(product);
}

}  // namespace

float flightSpeed(int32_t spd, bool breakCharged) {
  if (breakCharged) return 15.0f;
  return static_cast<float>(static_cast<double>(spd) * 0.05) + 6.0f;
}

int32_t breakCharge(int32_t level, int32_t damage) {
  static bool warned = false;
  if (level < 1) return 0;
  const float factor = rowOf<float>(kBreakFactors, level, "Break Ball", warned);
  // Skipping the product at factor 1 keeps large values exact: 16777217 would come back from a
  // float as 16777216.
  return factor == 1.0f ? damage : ceilProduct(damage, factor);
}

int32_t bounceChainStep(int32_t level) {
  static bool warned = false;
  return level < 1 ? 0 : rowOf<int32_t>(kBounceSteps, level, "Bounce Chain", warned);
}

int32_t vampireHeal(int32_t level, int32_t damage) {
  static bool warned = false;
  return level < 1 ? 0 : ceilProduct(damage, rowOf<float>(kVampireFactors, level, "Vampire", warned));
}

int32_t regenerationHeal(int32_t level) {
  static bool warned = false;
  return level < 1 ? 0 : rowOf<int32_t>(kRegenerationHeals, level, "Brick Regeneration", warned);
}

int32_t hitDamage(int32_t damage, bool critical, int32_t bounceATK, int32_t breakATK) {
  // A critical doubles the damage but not the bonuses: 10 with bonuses 3 and 5 gives 28.
  const int64_t base = critical ? 2 * static_cast<int64_t>(damage) : damage;
  return saturate32(base + bounceATK + breakATK);
}

}  // namespace playfield::BallSkills
