#pragma once
// Item grant: the one way an item enters the inventory.
#include <cstdint>
#include <span>
#include <vector>

#include "data/item.h"
#include "engine/base/result.h"

// A new owned item copied from a catalogue entry: not equipped, enhancement level 0.
ItemOwn ownedItemFrom(const Item& item, int32_t id);

// Appends one owned copy per catalogue id, in order, each with id == the list length
// before it. Fails, leaving the list as it was, when any id is not in the catalogue.
vel::Status appendCatalogItems(std::vector<ItemOwn>& owned, std::span<const int32_t> itemIds);

namespace SaveSystem {

// Grants catalogue items: loads the owned list, appends one copy per id in order and
// saves the list once. An id outside the catalogue grants nothing and writes nothing
// (the error says which id). A save file that cannot be read or written throws
// SaveFileError, as every load and save does.
vel::Status grantItems(std::span<const int32_t> itemIds);
vel::Status grantItem(int32_t itemId);

}  // namespace SaveSystem
