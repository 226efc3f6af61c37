#pragma once
// The seven locations of the world map, in map order; the location index is the row
// number 1..7. The controller, the stage taps, the painter and the dressing all read
// this one table.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "data/records.h"
#include "engine/core/object.h"
#include "engine/render/sprite_registry.h"

class TouchControllerMenuStage;

struct LocationRow {
  int index;                     // 1..7
  std::string_view key;          // the location key written to "sel_location"
  std::string_view displayName;  // fixed, not localised
  // The controller field picturing the location's monster in the stage confirmation.
  vel::SpriteRef TouchControllerMenuStage::*monster;
  std::string_view monsterId;  // the battle's monster of that picture
  // The controller field marking where the location begins on the map (none for 1).
  vel::GameObject* TouchControllerMenuStage::*flag;
  std::vector<int32_t> StageData::*stars;  // the location's list in the star record
};

namespace LocationTable {

inline constexpr int kLocationCount = 7;
inline constexpr int kStagesPerLocation = 20;

std::span<const LocationRow> rows();
// The row of a location index, or null outside 1..7.
const LocationRow* row(int index);
// The sum of a location's twenty star counts in a star record (0 outside 1..7).
int64_t starTotal(const StageData& record, int index);
// The global stage number (location index - 1) x 20 + stage.
constexpr int globalStage(int location, int stage) { return (location - 1) * kStagesPerLocation + stage; }

}  // namespace LocationTable
