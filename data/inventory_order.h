#pragma once
// Inventory order: equipped items first, then the rest, ids renumbered to positions.
#include <vector>

#include "data/item.h"

// Equipped items (type ascending, then grade descending), then the others (grade
// descending, type ascending, itemId descending, plusStat descending). Both sorts are
// stable. Every entry of the result has id == its position.
std::vector<ItemOwn> inventoryOrder(const std::vector<ItemOwn>& owned);
