/*
 * Turns catalogue ids into owned items and adds them to the saved inventory. A grant checks the
 * ids, loads the list, extends it in memory, saves it once and then logs each id. Unknown ids come
 * back as an error status, while save-file failures leave as exceptions.
 */
#include "data/item_grant.h"

#include <string>

#include "data/item_catalog.h"
#include "data/save_files.h"
#include "engine/base/event_log.h"

ItemOwn ownedItemFrom(const Item& item, int32_t id) {
  return ItemOwn{.id = id,
                 .itemId = item.id,
                 .type = item.type,
                 .name = item.name,
                 .desc = item.desc,
                 .grade = item.grade,
                 .hpup = item.hpup,
                 .atkup = item.atkup,
                 .defup = item.defup,
                 .spdup = item.spdup,
                 .price = item.price,
                 .costType = item.costType,
                 .effect = item.effect,
                 .isEquip = false,
                 .plusStat = 0};
}

namespace {

// Stops at the first unknown id, so the error names just that one. An empty list succeeds.
vel::Status checkCatalogIds(std::span<const int32_t> itemIds) {
  for (int32_t itemId : itemIds) {
    if (ItemCatalog::find(itemId) == nullptr)
      return vel::Error{"item grant: no catalogue item with id " + std::to_string(itemId)};
  }
  return vel::Status::success();
}

}  // namespace

vel::Status appendCatalogItems(std::vector<ItemOwn>& owned, std::span<const int32_t> itemIds) {
  // Checking the whole list first keeps a failed call from appending half of it, and lets the loop
  // below dereference find() directly.
  if (vel::Status st = checkCatalogIds(itemIds); !st.ok()) return st;
  owned.reserve(owned.size() + itemIds.size());
  for (int32_t itemId : itemIds)
    owned.push_back(ownedItemFrom(*ItemCatalog::find(itemId), static_cast<int32_t>(owned.size())));
  return vel::Status::success();
}

namespace SaveSystem {

vel::Status grantItems(std::span<const int32_t> itemIds) {
  // Ids are checked before the file is touched, so a bad grant writes nothing.
  if (vel::Status st = checkCatalogIds(itemIds); !st.ok()) return st;
  std::vector<ItemOwn> owned = LoadItemOwn().itemOwn;
  if (vel::Status st = appendCatalogItems(owned, itemIds); !st.ok()) return st;
  SaveItem(owned);
  // Logged after the save, so a save that throws leaves no grant event.
  for (int32_t id : itemIds) vel::logEvent("grant", {id});
  return vel::Status::success();
}

vel::Status grantItem(int32_t itemId) { return grantItems(std::span<const int32_t>(&itemId, 1)); }

}  // namespace SaveSystem
