#pragma once
// The star rewards of the seven world locations: 10,000 gold at 20 stars, 200 gems at
// 40 and one item at 60 (every stage of the location at three stars), each claimed once
// for good; the claims are the preferences "S<n>_20", "S<n>_40", "S<n>_60".
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/render/sprite_registry.h"

class TouchControllerMenuStage;

namespace StarRewards {

inline constexpr std::array<int, 3> kThresholds{20, 40, 60};
inline constexpr int32_t kGold = 10000;  // at 20 stars
inline constexpr int32_t kGems = 200;    // at 40

struct Row {
  int location;  // the location index 1..7
  std::string_view title;
  int32_t item;  // the 60-star item's catalogue id
  vel::SpriteRef TouchControllerMenuStage::*badge;  // the controller's picture of its type
};

// The row of a location index, or null outside 1..7.
const Row* row(int location);
// Whether the reward of a threshold of a location was claimed (its flag reads 1 or more).
bool claimed(int location, int threshold);
// Marks it claimed and saves the preferences at once (a failed save is logged; the
// store keeps the flag and tries again).
void markClaimed(int location, int threshold);

}  // namespace StarRewards
