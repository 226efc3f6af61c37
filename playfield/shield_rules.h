#pragma once
// The shield's and the hero body's rules as numbers: what a monster shot costs, the
// "Wide Shield" scale, the "Invincible" aura's length, the "Counter Recovery" heal, the
// bounce off the shield and the event item a caught pickup grants. Skill levels above
// a table's last row count as that row; a level below 1 is the skill not learned.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace playfield::ShieldRules {

// A shot's damage to the hero: attack − DEF when that is above 1, else 1, then "Armor"
// (0.95 down to 0.75 by level, the product in single precision, rounded up). Taken in
// 64 bits and pinned to the int32 range.
int32_t shotDamage(int32_t attack, int32_t def, int32_t armorLevel);

// The shield's local scale with "Wide Shield" at a level 1..4; none when not learned.
std::optional<vel::Vec3> wideShieldScale(int32_t level);

// Seconds of one "Invincible" aura at a level 1..3 (3, 4, 5).
float invincibleSeconds(int32_t level);
// Seconds of play between two auras.
inline constexpr float kInvincibleWait = 10;

// What a "Counter Recovery" proc heals at a level 1..5 (2, 3, 4, 5, 7).
int32_t counterRecoveryHeal(int32_t level);

// The bounce angle in degrees (counter-clockwise from straight up): the angle the ball
// left at, turned by where it struck, up to `maxAngle` either side at the edge.
// `width` must be above 0.
float bounceAngle(float leftAt, float shieldX, float contactX, float width, float maxAngle);

// The catalogue item an event pickup grants: W 1..4 in "christmas" or "easter"; none
// in any other location.
std::optional<int32_t> eventItem(std::string_view location, int32_t w);

}  // namespace playfield::ShieldRules
