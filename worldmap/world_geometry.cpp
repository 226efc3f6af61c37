/*
 * Turns stage and location numbers into positions on the scrolled map, stacking the bands upward
 * from location 1 at height 0.
 */
#include "worldmap/world_geometry.h"

#include "worldmap/location_table.h"

namespace WorldGeometry {

vel::Vec2 stageInBand(int stage) {
  const int i = stage - 1;
  const int row = i / kStagesPerRow;
  // Odd rows run backwards: stage 7 has index 6, row 1 and column 5 - 1 - 1 = 3, which puts it at
  // (370, 270).
  const int column = row % 2 == 0 ? i % kStagesPerRow : kStagesPerRow - 1 - i % kStagesPerRow;
  return {kFirstColumn + kColumnStep * static_cast<float>(column), kFirstRow + kRowStep * static_cast<float>(row)};
}

vel::Vec2 stageOnMap(int global) {
  // Global stage 27 is stage 7 of location 2, at (370, 1070).
  const int location = (global - 1) / LocationTable::kStagesPerLocation + 1;
  const int stage = (global - 1) % LocationTable::kStagesPerLocation + 1;
  const vel::Vec2 p = stageInBand(stage);
  return {p.x, p.y + bandBottom(location)};
}

float bandBottom(int location) { return kBandHeight * static_cast<float>(location - 1); }

float flagHeight(int location) { return bandBottom(location) + kFlagRise; }

}  // namespace WorldGeometry
