#pragma once
// The pre-drawn pictures of the damage and heal numbers 1..255, one holder per battle
// scene; the controller, the bricks and the monsters find it by type.
#include <array>
#include <cstdint>

#include "data/battle_sprite_paths.h"
#include "engine/core/component.h"
#include "engine/render/sprite_registry.h"

class DamageSprite : public vel::Component {
 public:
  // The picture the last getDamageBox returned; before the first, what the scene set.
  vel::SpriteRef hitSpriteBox = nullptr;
  // hitSpriteDamage[n - 1] is the picture of the number n (hitSpriteDamage1 .. 255).
  std::array<vel::SpriteRef, BattleSpritePaths::kDamageNumberCount> hitSpriteDamage{};

  // The picture of an amount: 1..255 its own, more than 255 the 255, and 0 or less
  // the previous picture (hitSpriteBox unchanged).
  vel::SpriteRef getDamageBox(int32_t damage);
};
