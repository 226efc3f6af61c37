/*
 * Adds one find to a copy of the slots.
 */
#include "battle/result_slots.h"

#include <algorithm>

namespace ResultSlots {

Slots withFound(Slots slots, int32_t itemId) {
  auto free = std::find_if(slots.begin(), slots.end(), [](int32_t id) { return id < 0; });
  if (free == slots.end()) {
    // Moves the oldest id last, to be overwritten: 5, 6, 7, 8 plus 9 becomes 6, 7, 8, 9.
    std::rotate(slots.begin(), slots.begin() + 1, slots.end());
    free = slots.end() - 1;
  }
  *free = itemId;
  return slots;
}

}  // namespace ResultSlots
