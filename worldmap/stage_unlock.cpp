/*
 * Answers whether a stage is open by reading the stars of the stage before it, through the
 * location's row in the location table.
 */
#include "worldmap/stage_unlock.h"

#include "worldmap/location_table.h"

namespace StageUnlock {

std::optional<int32_t> stars(const StageData& record, int location, int stage) {
  const LocationRow* row = LocationTable::row(location);
  if (!row || stage < 1 || stage > LocationTable::kStagesPerLocation) return std::nullopt;
  const std::vector<int32_t>& list = record.*(row->stars);
  if (static_cast<std::size_t>(stage) > list.size()) return std::nullopt;
  return list[static_cast<std::size_t>(stage - 1)];
}

bool isOpen(const StageData& record, int location, int stage) {
  if (!LocationTable::row(location) || stage < 1 || stage > LocationTable::kStagesPerLocation) return false;
  if (location == 1 && stage == 1) return true;
  // Stage 1 of location 3 looks at stage 20 of location 2; stage 5 looks at stage 4.
  const auto before = stage == 1 ? stars(record, location - 1, LocationTable::kStagesPerLocation)
                                 : stars(record, location, stage - 1);
  // A missing entry counts as no star.
  return before.value_or(0) >= 1;
}

}  // namespace StageUnlock
