#include "data/item_grant.h"

#include <string>

#include "data/item_catalog.h"

ItemOwn ownedItemFrom(const Item& item, int32_t id) {
  return ItemOwn(id, item.id, item.type, item.name, item.desc, item.grade, item.hpup,
                 item.atkup, item.defup, item.spdup, item.price, item.costType, item.effect,
                 false, 0);
}

vel::Status appendCatalogItems(std::vector<ItemOwn>& owned, std::span<const int32_t> itemIds) {
  for (int32_t itemId : itemIds) {
    if (ItemCatalog::find(itemId) == nullptr)
      return vel::Error{"item grant: no catalogue item with id " + std::to_string(itemId)};
  }
  owned.reserve(owned.size() + itemIds.size());
  for (int32_t itemId : itemIds)
    owned.push_back(ownedItemFrom(*ItemCatalog::find(itemId), static_cast<int32_t>(owned.size())));
  return vel::Status::success();
}
