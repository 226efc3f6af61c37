#pragma once
// The stage unlock rule of the world map, read by the stage taps, the stage painter and
// the cloud: the first stage of the grassland is always open; any other stage opens
// once the stage before it has a star, the first stage of a location once stage 20 of
// the location before it has one.
#include <cstdint>
#include <optional>

#include "data/records.h"

namespace StageUnlock {

// The stored stars of stage 1..20 of world location 1..7; nothing outside the map.
std::optional<int32_t> stars(const StageData& record, int location, int stage);

// Whether stage `stage` of world location `location` is open; never outside the map
// (location 0 or 8, stage 0 or 21).
bool isOpen(const StageData& record, int location, int stage);

}  // namespace StageUnlock
