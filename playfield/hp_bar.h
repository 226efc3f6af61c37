#pragma once
// The HP bar's picture over a monster or a big event brick: by the share of hit points
// left, in percent, from the battle's nine pictures (there is none for 90).
#include <cstdint>

#include "playfield/battle_link.h"

namespace playfield::HpBar {

// hp / maxhp x 100 in single precision (a maxhp below 1 counts as full).
float percent(int32_t hp, int32_t maxhp);
// hpBar100 above 80, hpBar80 above 70, ..., hpBar20 above 10, else hpBar10.
vel::SpriteRef picture(const BattleState& battle, float percent);

}  // namespace playfield::HpBar
