#pragma once
// The dungeon popups of the world map, one row each: the five weekday dungeons and the
// two seasonal ones. A popup offers a paid entry and a free entry paid for by a
// rewarded video; the rows say where each leads and how its entries count.
#include <cstdint>
#include <span>
#include <string_view>

#include "worldmap/popup_slot.h"

class TouchControllerMenuStage;

namespace DungeonPopups {

// A paid entry costs this much energy, and is refused at this much or less.
inline constexpr int32_t kPaidEntryCost = 4;
inline constexpr int32_t kMostRefusedEnergy = 3;
// A dungeon battle is always its stage 1.
inline constexpr int32_t kDungeonStage = 1;

struct Row {
  std::string_view component;  // the popup's component: "popUpBlaze"
  std::string_view field;      // the controller's field holding it: "popupDungeonBlaze"
  PopupSlot TouchControllerMenuStage::*slot;
  std::string_view locationKey;  // "sel_location" of its battle
  std::string_view adCategory;   // the category its video is shown for
  void (TouchControllerMenuStage::*freeEntry)();  // the controller's grant of that video
  // The free entry is refused while "countFreeDungeon" (shared by all seven) is above this.
  int32_t freeEntryCap;
  // A paid entry raises "DailyTotalDungeon" and "WeeklyTotalDungeon".
  bool countsPaidEntries;
  // The names of its cost line, paid-entry button and ad button in the scene.
  std::string_view costText, paidButton, adButton;
  std::string_view title;  // the popup's heading
};

// The seven rows: Blaze, Bolt, Gaia, Leviathan, Metal, Christmas, Easter.
std::span<const Row> rows();
// The row of a popup component, by its name; null for any other name.
const Row* row(std::string_view component);

}  // namespace DungeonPopups
