/*
 * Picks a number's picture by clamped index and remembers it: 300 becomes 255, entry 254.
 */
#include "playfield/damage_sprite.h"

#include <algorithm>

vel::SpriteRef DamageSprite::getDamageBox(int32_t damage) {
  if (damage <= 0) return hitSpriteBox;
  const int32_t shown = std::min(damage, BattleSpritePaths::kDamageNumberCount);
  hitSpriteBox = hitSpriteDamage[static_cast<std::size_t>(shown - 1)];
  return hitSpriteBox;
}
