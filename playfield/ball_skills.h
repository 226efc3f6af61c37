#pragma once
// The main ball's skill tables and its flight speed, as pure rules. A level of 0 or less
// is the skill not learned; a level above a table's last row counts as that row (logged
// once, as the skill record should never hold it).
#include <cstdint>

namespace playfield::BallSkills {

// The flight speed in units a second: 15 while "Break Ball" is charged, otherwise
// 6 + SPD x 0.05, the product taken in double and rounded to float before the 6 is added.
float flightSpeed(int32_t spd, bool breakCharged);

// "Break Ball" (levels 1..4): the charge of a throw or a loss, ceil(damage x 0.5),
// ceil(damage x 0.75), damage, ceil(damage x 1.5) (float products); 0 without the skill.
int32_t breakCharge(int32_t level, int32_t damage);

// "Bounce Chain" (levels 1..4): what one bounce off the paddle or a side shield adds to
// the ball's bonus, 1, 2, 3 or 5; 0 without the skill.
int32_t bounceChainStep(int32_t level);

// "Vampire" (levels 1..5): the heal of a hit on a living monster, ceil(damage x 0.03,
// 0.05, 0.07, 0.09 or 0.12) (float products); 0 without the skill.
int32_t vampireHeal(int32_t level, int32_t damage);

// "Brick Regeneration" (levels 1..4): the heal when it fires, 2, 3, 4 or 5 HP; 0 without.
int32_t regenerationHeal(int32_t level);

// The damage of one main-ball hit: damage (twice on a "Critical") plus the bounce and
// break bonuses, taken in 64 bits and pinned to the int32 range.
int32_t hitDamage(int32_t damage, bool critical, int32_t bounceATK, int32_t breakATK);

}  // namespace playfield::BallSkills
