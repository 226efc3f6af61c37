#include "data/inventory_order.h"

#include <algorithm>

#include "data/save_files.h"

namespace {

// Types and grades are plain words and digits ("ball" < "shield" < "soul", "1" < "5"),
// so byte order is alphabetical order here.
bool equippedBefore(const ItemOwn& a, const ItemOwn& b) {
  if (a.type != b.type) return a.type < b.type;
  return a.grade > b.grade;
}

bool othersBefore(const ItemOwn& a, const ItemOwn& b) {
  if (a.grade != b.grade) return a.grade > b.grade;
  if (a.type != b.type) return a.type < b.type;
  if (a.itemId != b.itemId) return a.itemId > b.itemId;
  return a.plusStat > b.plusStat;
}

}  // namespace

std::vector<ItemOwn> inventoryOrder(const std::vector<ItemOwn>& owned) {
  std::vector<ItemOwn> equipped;
  std::vector<ItemOwn> others;
  for (const ItemOwn& item : owned) (item.isEquip ? equipped : others).push_back(item);

  std::stable_sort(equipped.begin(), equipped.end(), equippedBefore);
  std::stable_sort(others.begin(), others.end(), othersBefore);

  std::vector<ItemOwn> ordered = std::move(equipped);
  ordered.insert(ordered.end(), std::make_move_iterator(others.begin()),
                 std::make_move_iterator(others.end()));
  for (std::size_t i = 0; i < ordered.size(); ++i) ordered[i].id = static_cast<int32_t>(i);
  return ordered;
}

namespace SaveSystem {

void sortItemDefault() {
  const std::vector<ItemOwn> loaded = LoadItemOwn().itemOwn;
  const std::vector<ItemOwn> ordered = inventoryOrder(loaded);
  // The file already holds exactly these records: writing them again changes nothing.
  if (ordered != loaded) SaveItem(ordered);
}

}  // namespace SaveSystem
