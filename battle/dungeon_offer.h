#pragma once
// The weekday-dungeon run's equipment offer as rules: what opens before each stage,
// the four items drawn, and where a taken item goes. The run's equipment lives in the
// controller only and is never saved.
#include <array>
#include <cstdint>
#include <string_view>

#include "battle/hero_stats.h"
#include "engine/base/draw_source.h"

namespace DungeonOffer {

// The run's ball, shield and two souls.
using HeroStats::DungeonEquipment;

// What opens after the progress popup of a dungeon stage.
enum class Opening {
  EquipmentOffer,  // stages 1, 4, 6, 9, 11, 14, 16, 19
  AbilityCards,    // stages 2, 7, 12: a dealing
  Play,            // every other stage (5, 10, 15, 20 are boss stages): play starts at once
};

// The row of stage 1..20; Play for any other stage.
Opening stagePlan(int gameStage);

// The left column's empty soul box: the blank image, the blank frame and this text.
inline constexpr std::string_view kEmptyImage = "blank";
inline constexpr std::string_view kEmptyFrame = "boxBlankColor";
inline constexpr std::string_view kEmptyText = "-";

// The four items on offer (randItem1..4): one draw from [0, 135) per box, in box order,
// each independent of the others and of what the hero wears.
std::array<int32_t, 4> drawOffer(vel::DrawSource& draws);

// Where a taken item goes.
enum class Slot {
  Ball,
  Shield,
  Soul1,       // soul 1 was empty
  Soul2,       // soul 1 was filled and soul 2 empty
  SoulChoice,  // both souls filled: the player picks the one to replace; the offer stays open
  None,        // an id outside the catalogue: nothing is worn, the offer closes
};

// Where a taken item went and what the run wears afterwards.
struct Taken {
  Slot slot = Slot::None;
  DungeonEquipment equipment;  // unchanged for SoulChoice and None
  bool operator==(const Taken&) const = default;
};

// Takes catalogue item `itemId` by its type; a soul slot is empty when it holds no catalogue id.
Taken take(const DungeonEquipment& worn, int32_t itemId);

// The soul choice: `soul` replaces soul 1 (which == 1) or soul 2 (any other value).
DungeonEquipment replaceSoul(DungeonEquipment worn, int which, int32_t soul);

}  // namespace DungeonOffer
