/*
 * Splits a global stage number into location and stage, and adds the energy cost from a row per
 * location.
 */
#include "worldmap/stage_family.h"

#include "worldmap/location_table.h"

namespace StageFamily {
namespace {

struct FamilyRow {
  int32_t cost;           // stages 1..19
  int32_t costOfLastStage;  // stage 20
};

// By location index 1..7.
constexpr FamilyRow kFamily[LocationTable::kLocationCount] = {{2, 3}, {2, 3}, {2, 3}, {2, 2}, {2, 2}, {2, 2}, {2, 2}};

}  // namespace

StageButton button(int global) {
  if (global < 1 || global > kStageCount) return {};
  // Counting from 0 keeps stage 20 in its own location: 60 gives location 3, stage 20, cost 3; 61
  // gives location 4, stage 1, cost 2.
  const int location = (global - 1) / LocationTable::kStagesPerLocation + 1;
  const int stage = (global - 1) % LocationTable::kStagesPerLocation + 1;
  const FamilyRow& row = kFamily[location - 1];
  return {location, stage, stage == LocationTable::kStagesPerLocation ? row.costOfLastStage : row.cost};
}

}  // namespace StageFamily
