#pragma once
// The stat bonus an enhanced item adds on top of its own bonuses.
#include <cstdint>
#include <string_view>

#include "data/item.h"

namespace SaveSystem {

// Bonus for stat `type` ("hp", "atk", "def", "spd") of an item of grade "1".."5" at
// enhancement level `plus`; 0 for any other grade or stat. Reads and writes nothing.
// The level comes from a save file and may be anything: the result saturates to int32.
int32_t getStatusAddedPlus(std::string_view type, std::string_view grade, int32_t plus);

}  // namespace SaveSystem

namespace ItemStats {

// What one stat ("hp", "atk", "def", "spd") of an owned item adds to the hero: its own
// value plus getStatusAddedPlus where the own value is above 0, else nothing (an item
// without a stat never gains it by enhancement); 0 for any other stat name. Saturates.
int32_t enhancedStat(const ItemOwn& item, std::string_view stat);

}  // namespace ItemStats
