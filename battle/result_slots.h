#pragma once
// The four result slots of a battle: catalogue ids of the items found, -1 for empty.
#include <array>
#include <cstdint>

namespace ResultSlots {

using Slots = std::array<int32_t, 4>;  // itemIDGet1 .. itemIDGet4

inline constexpr Slots kEmpty{-1, -1, -1, -1};

// The slots after one more find: the first free (negative) slot takes it; with all
// four taken the oldest is dropped, so they hold the latest four in the order found.
Slots withFound(Slots slots, int32_t itemId);

}  // namespace ResultSlots
