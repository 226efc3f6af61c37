/*
 * Fills the shop's drop-list panels with the armour sets' texts. On start the rows come ready-made
 * from ShopDropLists, and each row's ten texts are written through a table of member pointers, so
 * one loop serves every set. Row number and text order are the only links between the two sides.
 */
#include "shop/engine_shop_info.h"

#include "data/item_master_data.h"
#include "engine/core/scene.h"

const std::array<EngineShopInfo::TextField, 10>& EngineShopInfo::textFields(std::size_t row) {
// Must keep the order in which panelTexts returns its ten texts, since setItemArmorInfo pairs them
// by index.
#define VELLICOR_SHOP_SET_FIELDS(Set)                                                                          \
  std::array<TextField, 10>{&EngineShopInfo::textTitle##Set,          &EngineShopInfo::textSetBonus##Set,       \
                            &EngineShopInfo::textItemNameShield##Set, &EngineShopInfo::textItemEffectShield##Set, \
                            &EngineShopInfo::textItemNameBall##Set,   &EngineShopInfo::textItemEffectBall##Set,   \
                            &EngineShopInfo::textItemNameSoul1##Set,  &EngineShopInfo::textItemEffectSoul1##Set,  \
                            &EngineShopInfo::textItemNameSoul2##Set,  &EngineShopInfo::textItemEffectSoul2##Set},
  static const std::array<std::array<TextField, 10>, kSets> fields = {VELLICOR_SHOP_SETS(VELLICOR_SHOP_SET_FIELDS)};
#undef VELLICOR_SHOP_SET_FIELDS
  // Throws std::out_of_range for a row of 26 or more.
  return fields.at(row);
}

void EngineShopInfo::start() {
  itemMasterData = gameObject().scene().findObjectOfType<ItemMasterData>();
  setItemArmorInfo();
}

void EngineShopInfo::setItemArmorInfo() {
  const auto rows = ShopDropLists::setRows();
  for (std::size_t r = 0; r < rows.size() && r < kSets; ++r) {
    const std::array<std::string, 10> texts = ShopDropLists::panelTexts(rows[r]);
    const auto& fields = textFields(r);
    // A text field that is still null is skipped.
    for (std::size_t p = 0; p < fields.size(); ++p)
      if (vel::Text* t = this->*fields[p]) t->text = texts[p];
  }
}

std::string EngineShopInfo::getItemEffect(int32_t id) const { return ShopDropLists::statLine(id); }
