/*
 * Turns item ids and armour-set keys into sprites through the path tables and the sprite registry,
 * keeping the latest result in tmpItem.
 */
#include "data/item_master_data.h"

#include "data/item_sprite_paths.h"

vel::SpriteRef ItemMasterData::getItemSprite(int32_t index, std::string_view category) {
  auto path = ItemSpritePaths::itemSpritePath(index, category);
  if (!path) return tmpItem;
  tmpItem = vel::sprites().find(*path);
  return tmpItem;
}

vel::SpriteRef ItemMasterData::getSetArmorSprite(std::string_view setName) {
  tmpItem = vel::sprites().find(ItemSpritePaths::setArmorSpritePath(setName));
  return tmpItem;
}
