#pragma once
// The picture of an HP bar by how much is left, for the big event bricks and the monsters:
// hpBar100 above 80 percent, hpBar80 above 70, ... hpBar10 above 0 (there is no picture
// for 90), the percent taken in single precision. Bounds are strict.
#include <cstdint>

#include "engine/render/sprite_registry.h"
#include "playfield/battle_link.h"

namespace playfield {

// The bar's picture for `left` of `full` (both 1 or more; a full of 0 or less gives the
// full bar), from the battle's nine HP-bar pictures.
vel::SpriteRef hpBarPicture(const BattleState& battle, int32_t left, int32_t full);

}  // namespace playfield
