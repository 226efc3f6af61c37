/*
 * Builds the lists a new save starts with: two catalogue items, already equipped, at positions 0
 * and 1, and the pet catalogue's defaults.
 */
#include "data/save_defaults.h"

#include "data/item_catalog.h"
#include "data/item_grant.h"
#include "data/pet_catalog.h"

namespace {

ItemOwn equippedStarter(int32_t catalogId, int32_t position) {
  // The id must be in the catalogue, since find's result is dereferenced directly.
  ItemOwn item = ownedItemFrom(*ItemCatalog::find(catalogId), position);
  item.isEquip = true;
  return item;
}

}  // namespace

std::vector<ItemOwn> starterInventory() {
  constexpr int32_t kWoodenShield = 0;
  constexpr int32_t kWoodenBall = 4;
  return {equippedStarter(kWoodenShield, 0), equippedStarter(kWoodenBall, 1)};
}

std::vector<PetOwn> startingPets() { return PetCatalog::defaultPets(); }
