#pragma once
// The item catalogue: every ball, shield and soul a player can own, by catalogue id.
#include <cstdint>
#include <vector>

#include "data/item.h"

namespace ItemCatalog {

inline constexpr int32_t kItemCount = 135;

// The one immutable table, in id order (index == Item::id).
const std::vector<Item>& items();

// The entry for a catalogue id, or nullptr for any id outside 0..134.
// Ids read from save files or reward tables go through here, never through operator[].
const Item* find(int32_t id);

}  // namespace ItemCatalog

namespace SaveSystem {

// A fresh copy of the whole catalogue; the caller owns it and may change it freely.
std::vector<Item> getListItem();

}  // namespace SaveSystem
