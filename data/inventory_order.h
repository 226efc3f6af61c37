#pragma once
// Inventory order: equipped items first, then the rest, ids renumbered to positions.
#include <vector>

#include "data/item.h"

// Equipped items (type ascending, then grade descending), then the others (grade
// descending, type ascending, itemId descending, plusStat descending). Both sorts are
// stable. Every entry of the result has id == its position.
std::vector<ItemOwn> inventoryOrder(const std::vector<ItemOwn>& owned);

namespace SaveSystem {

// Loads "/item.wps", puts it in inventory order with ids renumbered and writes it back
// (not when it held that list already: the same records would be written). A file that
// cannot be read throws SaveFileError and is left as it was.
void sortItemDefault();

}  // namespace SaveSystem
