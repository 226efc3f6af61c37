/*
 * Holds the rules of the equipment offer as functions without state: each takes the worn equipment
 * or a draw source and returns a new value, which the caller has to store. When take answers
 * SoulChoice, nothing has been put on yet, and replaceSoul completes the exchange.
 */
#include "battle/dungeon_offer.h"

#include <algorithm>

#include "data/item_catalog.h"

namespace DungeonOffer {

Opening stagePlan(int gameStage) {
  constexpr int kOffers[] = {1, 4, 6, 9, 11, 14, 16, 19};
  constexpr int kCards[] = {2, 7, 12};
  if (std::find(std::begin(kOffers), std::end(kOffers), gameStage) != std::end(kOffers)) return Opening::EquipmentOffer;
  if (std::find(std::begin(kCards), std::end(kCards), gameStage) != std::end(kCards)) return Opening::AbilityCards;
  return Opening::Play;
}

std::array<int32_t, 4> drawOffer(vel::DrawSource& draws) {
  std::array<int32_t, 4> items{};
  // Nothing filters repeats, so the same id can fill two boxes.
  for (int32_t& item : items) item = draws.range(0, ItemCatalog::kItemCount);
  return items;
}

Taken take(const DungeonEquipment& worn, int32_t itemId) {
  // Starts as "nothing changed"; an item of a type not handled below also leaves with Slot::None.
  Taken t{Slot::None, worn};
  const Item* item = ItemCatalog::find(itemId);
  if (item == nullptr) return t;
  if (item->type == "ball") {
    t.slot = Slot::Ball;
    t.equipment.ball = itemId;
  } else if (item->type == "shield") {
    t.slot = Slot::Shield;
    t.equipment.shield = itemId;
  } else if (item->type == "soul") {
    // Soul 1 is filled before soul 2.
    if (ItemCatalog::find(worn.soul1) == nullptr) {
      t.slot = Slot::Soul1;
      t.equipment.soul1 = itemId;
    } else if (ItemCatalog::find(worn.soul2) == nullptr) {
      t.slot = Slot::Soul2;
      t.equipment.soul2 = itemId;
    } else {
      t.slot = Slot::SoulChoice;
    }
  }
  return t;
}

DungeonEquipment replaceSoul(DungeonEquipment worn, int which, int32_t soul) {
  (which == 1 ? worn.soul1 : worn.soul2) = soul;
  return worn;
}

}  // namespace DungeonOffer
