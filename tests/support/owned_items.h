#pragma once
// Owned-item lists for test cases, written straight into "/item.wps".
#include <cstdint>
#include <vector>

#include "data/item_catalog.h"
#include "data/save_files.h"

namespace scenetest {

// One owned item of a case: its catalogue id, whether it is worn, its enhancement.
struct Owned {
  int32_t itemId;
  bool worn = false;
  int32_t plus = 0;
};

// Saves the owned list in the order given, ids numbered by position.
inline void saveOwned(const std::vector<Owned>& items) {
  std::vector<ItemOwn> list;
  for (const Owned& o : items) {
    ItemOwn item = ownedItemFrom(*ItemCatalog::find(o.itemId), static_cast<int32_t>(list.size()));
    item.isEquip = o.worn;
    item.plusStat = o.plus;
    list.push_back(item);
  }
  SaveSystem::SaveItem(list);
}

}  // namespace scenetest
