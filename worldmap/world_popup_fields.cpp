/*
 * Ties popup names to pointers to the controller's members, so that bindPopupTemplates and
 * worldSceneManifest walk one list.
 */
#include "worldmap/world_popup_fields.h"

#include "worldmap/touch_controller_menu_stage.h"

namespace {

using C = TouchControllerMenuStage;

// A row sets exactly one of the two pointers; the overlays pass null for the slot.
// bindPopupTemplates takes the overlay whenever the slot is null, so a row with neither would
// dereference a null pointer.
const PopupField kFields[] = {
    {"popupConfirmation", &C::popupConfirmation},
    {"popupDungeonBlaze", &C::popupDungeonBlaze},
    {"popupDungeonBolt", &C::popupDungeonBolt},
    {"popupDungeonGaia", &C::popupDungeonGaia},
    {"popupDungeonLevi", &C::popupDungeonLevi},
    {"popupDungeonMetal", &C::popupDungeonMetal},
    {"popupDungeonWeekend", &C::popupDungeonWeekend},
    {"popupWaitAds", &C::popupWaitAds},
    {"popupQuitGame", &C::popupQuitGame},
    {"popupEventHalloween", &C::popupEventHalloween},
    {"popupEventChristmas", &C::popupEventChristmas},
    {"popupEventChineseYear", &C::popupEventChineseYear},
    {"popupEventEaster", &C::popupEventEaster},
    {"popupTutorialCoverBottomUpper", nullptr, &C::popupTutorialCoverBottomUpper},
    {"popupTutorialShop", nullptr, &C::popupTutorialShop},
    {"popupTutorialStatus", nullptr, &C::popupTutorialStatus},
    {"popupStarReward", &C::popupStarReward},
    {"popupLoginRewardList", &C::popupLoginRewardList},
    {"popUpConfig", &C::popUpConfig},
};

}  // namespace

// The span views a static array, so it stays valid after the call.
std::span<const PopupField> worldPopupFields() { return kFields; }
