#pragma once
// The drop lists' panels: the 26 armour sets of the four set lists, each a title, its
// set bonus and its four pieces' names, stat lines and sources, written once when the
// shop starts.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_registry.h"
#include "shop/shop_drop_lists.h"

class ItemMasterData;

// The 26 sets of the panels, in table order.
#define VELLICOR_SHOP_SETS(X)                                                                                   \
  X(Bun) X(Blaze) X(Bolt) X(Gaia) X(Leviathan) X(Golem) X(Rafflesia) X(Nessie) X(Basilisk) X(Yeti) X(Terror) \
  X(Cyclop) X(Bat) X(Snake) X(Crab) X(Scorpion) X(Polar) X(Skull) X(Mandrake) X(Slime) X(Mushroom) X(Fish)  \
  X(Worm) X(Seal) X(Ghost) X(Mole)

class EngineShopInfo : public vel::Behaviour {
 public:
  static constexpr std::size_t kSets = 26;

  // The grade boxes: placed in the scene, not written by code.
  vel::SpriteRef boxGreen = nullptr;
  vel::SpriteRef boxBlue = nullptr;
  vel::SpriteRef boxRed = nullptr;
  vel::SpriteRef boxYellow = nullptr;
  vel::SpriteRef boxPurple = nullptr;
#define VELLICOR_SHOP_SET_TEXTS(Set)                                                                      \
  vel::Text* textTitle##Set = nullptr;                                                                    \
  vel::Text* textSetBonus##Set = nullptr;                                                                 \
  vel::Text* textItemNameShield##Set = nullptr;                                                           \
  vel::Text* textItemEffectShield##Set = nullptr;                                                         \
  vel::Text* textItemNameBall##Set = nullptr;                                                             \
  vel::Text* textItemEffectBall##Set = nullptr;                                                           \
  vel::Text* textItemNameSoul1##Set = nullptr;                                                            \
  vel::Text* textItemEffectSoul1##Set = nullptr;                                                          \
  vel::Text* textItemNameSoul2##Set = nullptr;                                                            \
  vel::Text* textItemEffectSoul2##Set = nullptr;
  VELLICOR_SHOP_SETS(VELLICOR_SHOP_SET_TEXTS)
#undef VELLICOR_SHOP_SET_TEXTS
  ItemMasterData* itemMasterData = nullptr;  // found at start, not used

  // The ten text fields of the set of row r (0..25), in the order of the name parts.
  using TextField = vel::Text* EngineShopInfo::*;
  static const std::array<TextField, 10>& textFields(std::size_t row);

  // The sprite source found, then setItemArmorInfo.
  void start() override;
  // Fills every panel.
  void setItemArmorInfo();
  // The stat line of catalogue item id ("" for an unknown id).
  std::string getItemEffect(int32_t id) const;
};
