/*
 * Holds the fixed rows that drive the dungeon popups and finds one by component name. The rows are
 * static, so the spans and pointers handed out stay valid for the whole run.
 */
#include "worldmap/dungeon_popup_table.h"

#include "worldmap/touch_controller_menu_stage.h"

namespace DungeonPopups {
namespace {

using C = TouchControllerMenuStage;

// An entry is refused when the count is above the cap, so a cap of 2 admits counts 0, 1 and 2. The
// counter is shared: at 3 the weekday dungeons refuse, while the seasonal ones still accept up to
// 9.
constexpr int32_t kWeekdayCap = 2;   // three free entries a day
constexpr int32_t kSeasonalCap = 9;  // ten

// The values are matched to the fields of Row by position, so a new field there must be added at
// the same place in these rows. The component name is the lookup key and must equal the string its
// popup class passes to the constructor.
const Row kRows[] = {
    {"popUpBlaze", "popupDungeonBlaze", &C::popupDungeonBlaze, "blaze", "BattleBlaze", &C::battleBlazeFreeAds,
     kWeekdayCap, true, "textCostBlaze", "buttonDungeonBattleBlaze", "buttonDungeonFreeBlaze", "Blaze Dungeon"},
    {"popUpBolt", "popupDungeonBolt", &C::popupDungeonBolt, "bolt", "BattleBolt", &C::battleBoltFreeAds, kWeekdayCap,
     true, "textCostBolt", "buttonDungeonBattleBolt", "buttonDungeonFreeBolt", "Bolt Dungeon"},
    {"popUpGaia", "popupDungeonGaia", &C::popupDungeonGaia, "gaia", "BattleGaia", &C::battleGaiaFreeAds, kWeekdayCap,
     true, "textCostGaia", "buttonDungeonBattleGaia", "buttonDungeonFreeGaia", "Gaia Dungeon"},
    {"popUpLeviathan", "popupDungeonLevi", &C::popupDungeonLevi, "leviathan", "BattleLevi", &C::battleLeviFreeAds,
     kWeekdayCap, true, "textCostLevi", "buttonDungeonBattleLevi", "buttonDungeonFreeLevi", "Leviathan Dungeon"},
    {"popUpMetal", "popupDungeonMetal", &C::popupDungeonMetal, "metal", "BattleMetal", &C::battleMetalFreeAds,
     kWeekdayCap, true, "textCostMetal", "buttonDungeonBattleMetal", "buttonDungeonFreeMetal", "Metal Dungeon"},
    // The Christmas popup's cost line and buttons carry the Metal names.
    {"popUpEventChristmas", "popupEventChristmas", &C::popupEventChristmas, "christmas", "BattleChristmas",
     &C::battleChristmasFreeAds, kSeasonalCap, false, "textCostMetal", "buttonDungeonBattleMetal",
     "buttonDungeonFreeMetal", "Christmas Dungeon"},
    {"popUpEventEaster", "popupEventEaster", &C::popupEventEaster, "easter", "BattleEaster", &C::battleEasterFreeAds,
     kSeasonalCap, false, "textCostEaster", "buttonDungeonEaster", "buttonDungeonFreeEaster", "Easter Dungeon"},
};

}  // namespace

std::span<const Row> rows() { return kRows; }

// The comparison is exact and case-sensitive.
const Row* row(std::string_view component) {
  for (const Row& r : kRows)
    if (r.component == component) return &r;
  return nullptr;
}

}  // namespace DungeonPopups
