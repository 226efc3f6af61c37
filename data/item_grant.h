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
