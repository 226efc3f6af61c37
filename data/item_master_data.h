#pragma once
// The one source of item pictures and of the hero's body per armour set. One sits
// in every scene; screens and the battle find it by type and ask it for sprites.
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/render/sprite_registry.h"

class ItemMasterData : public vel::Behaviour {
 public:
  // The sprite the last load returned (null when that path held no sprite). A call
  // with nothing to load returns it unchanged; before the first load it holds what
  // the scene set (nothing unless the scene sets a sprite).
  vel::SpriteRef tmpItem = nullptr;

  // An item's sprite by catalogue id and category: "icon" (menus, grids, panels) or
  // "upper" (the playfield view). Shields have both views and load nothing for any
  // other category; balls and souls have one picture for any category. An id
  // outside 0..134 loads nothing. Returns tmpItem after the call.
  vel::SpriteRef getItemSprite(int32_t index, std::string_view category);

  // The hero's body for an armour-set key; the base body for any other key.
  vel::SpriteRef getSetArmorSprite(std::string_view setName);
};
