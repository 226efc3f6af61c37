/*
 * Computes the shield and hero body rules as pure functions of their arguments, with the per-level
 * values in small tables. The level tables are read through one clamping lookup, so callers that
 * must tell "not learned" apart check the level first.
 */
#include "playfield/shield_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/saturating.h"

namespace playfield::ShieldRules {
namespace {

// Row `level` of a table whose first row is level 1; levels above the last row count as it.
template <class T, std::size_t N>
const T& row(const std::array<T, N>& table, int32_t level) {
  // With five rows, level 7 reads the fifth and level 0 the first.
  return table[static_cast<std::size_t>(std::clamp<int32_t>(level, 1, static_cast<int32_t>(N)) - 1)];
}

constexpr std::array<float, 5> kArmor = {0.95f, 0.90f, 0.85f, 0.80f, 0.75f};
constexpr std::array<vel::Vec3, 4> kWideShield = {vel::Vec3{1.6f, 1.5f, 1}, vel::Vec3{1.7f, 1.5f, 1},
                                                   vel::Vec3{1.8f, 1.6f, 1}, vel::Vec3{1.9f, 1.6f, 1}};
constexpr std::array<float, 3> kInvincible = {3, 4, 5};
constexpr std::array<int32_t, 5> kCounterRecovery = {2, 3, 4, 5, 7};
constexpr std::array<int32_t, 4> kChristmas = {123, 124, 125, 126};
constexpr std::array<int32_t, 4> kEaster = {131, 132, 133, 134};

}  // namespace

int32_t shotDamage(int32_t attack, int32_t def, int32_t armorLevel) {
  const int64_t raw = int64_t{attack} - int64_t{def};
  int32_t damage = raw > 1 ? saturate32(raw) : 1;
  if (armorLevel >= 1) {
    // Attack 12 against DEF 2 leaves 10; at armor level 5 that becomes 7.5, rounded up to 8.
    // Rounding up also keeps a damage of 1 from dropping to 0.
    const float scaled = static_cast<float>(damage) * row(kArmor, armorLevel);
    damage = saturate32(static_cast<int64_t>(std::min(std::ceil(static_cast<double>(scaled)), 2147483647.0)));
  }
  return damage;
}

std::optional<vel::Vec3> wideShieldScale(int32_t level) {
  if (level < 1) return std::nullopt;
  return row(kWideShield, level);
}

float invincibleSeconds(int32_t level) { return row(kInvincible, level); }

int32_t counterRecoveryHeal(int32_t level) { return row(kCounterRecovery, level); }

float bounceAngle(float leftAt, float shieldX, float contactX, float width, float maxAngle) {
  // With width 2, the shield at 0 and a contact at 0.5, the turn is -37.5 for a limit of 75. A
  // ball leaving at 10 then goes to -27.5, towards the side it struck.
  const float turn = (shieldX - contactX) / (width * 0.5f) * maxAngle;
  return std::clamp(leftAt + turn, -maxAngle, maxAngle);
}

std::optional<int32_t> eventItem(std::string_view location, int32_t w) {
  // Needed because the lookup clamps: without it a 0 would grant the first item and a 9 the last.
  if (w < 1 || w > 4) return std::nullopt;
  if (location == "christmas") return row(kChristmas, w);
  if (location == "easter") return row(kEaster, w);
  return std::nullopt;
}

}  // namespace playfield::ShieldRules
