// The world map's popups: the openers and the back key.
#include <string_view>

#include "worldmap/popup_forwards.h"
#include "worldmap/touch_controller_menu_stage.h"

namespace {

using C = TouchControllerMenuStage;

// What the back key does by the open-popup register (rows tested in order; a value in
// no row opens the quit popup).
struct BackKeyRow {
  std::string_view registerValue;
  PopupSlot C::*popup;  // hidden by the key
  bool keepsRegister;   // else the register becomes "no"
};

constexpr BackKeyRow kBackKeyTable[] = {
    {"popupLoginRewardList", &C::popupLoginRewardList, false},
    {"popupConfig", &C::popUpConfig, false},
    {"popupStarReward", &C::popupStarReward, false},
    {"popupWaitAds", &C::popupWaitAds, true},
    {"popupConfirmation", &C::popupConfirmation, false},
    {"popupBlaze", &C::popupDungeonBlaze, false},
    {"popupBolt", &C::popupDungeonBolt, false},
    {"popupGaia", &C::popupDungeonGaia, false},
    {"popupLeviathan", &C::popupDungeonLevi, false},
    {"popupMetal", &C::popupDungeonMetal, false},
    {"popupWeekend", &C::popupDungeonWeekend, false},
    {"popupHalloween", &C::popupEventHalloween, false},
    {"popupChineseYear", &C::popupEventChineseYear, false},
    {"popupChristmas", &C::popupEventChristmas, false},
    {"popupEaster", &C::popupEventEaster, false},
    {"popupQuit", &C::popupQuitGame, false},
};

// The login popup's success panel: the popup's own close hides it.
constexpr std::string_view kLoginSuccess = "popupLoginRewardSuccess";

}  // namespace

void TouchControllerMenuStage::openPopup(PopupSlot& slot, bool& instanceFlag, std::string_view registerValue,
                                         bool click) {
  if (instanceFlag) {
    slot.show();
    // Over what was made or shown since, as at its first opening (the ads-not-ready
    // popup would otherwise stay under a dungeon popup made after it).
    if (vel::GameObject* o = slot.instance()) o->setAsLastSibling();
  } else {
    instanceFlag = true;
    if (canvas) slot.instantiate(*canvas);
  }
  popup = std::string(registerValue);
  if (click) playClick();
}

void TouchControllerMenuStage::openPopupConfig() { openPopup(popUpConfig, isPopUpConfigReady, "popupConfig"); }

void TouchControllerMenuStage::showPopupStarReward() {
  if (isPopUpStarReward)
    if (auto* panel = popupStarReward.find<StarRewardPopupForward>()) panel->setLocationStarInfo(0);
  openPopup(popupStarReward, isPopUpStarReward, "popupStarReward");
}

void TouchControllerMenuStage::selectEventHalloweenPopup() {
  openPopup(popupEventHalloween, isPopUpHalloween, "popupHalloween");
}
void TouchControllerMenuStage::selectEventChinesePopup() {
  openPopup(popupEventChineseYear, isPopUpChineseYear, "popupChineseYear");
}
void TouchControllerMenuStage::selectEventChristmasPopup() {
  openPopup(popupEventChristmas, isPopUpChristmas, "popupChristmas");
}
void TouchControllerMenuStage::selectEventEasterPopup() { openPopup(popupEventEaster, isPopUpEaster, "popupEaster"); }
void TouchControllerMenuStage::selectDungeonBlaze() { openPopup(popupDungeonBlaze, isPopUpStageBlaze, "popupBlaze"); }
void TouchControllerMenuStage::selectDungeonBolt() { openPopup(popupDungeonBolt, isPopUpStageBolt, "popupBolt"); }
void TouchControllerMenuStage::selectDungeonGaia() { openPopup(popupDungeonGaia, isPopUpStageGaia, "popupGaia"); }
void TouchControllerMenuStage::selectDungeonLevi() {
  openPopup(popupDungeonLevi, isPopUpStageLeviathan, "popupLeviathan");
}
void TouchControllerMenuStage::selectDungeonMetal() { openPopup(popupDungeonMetal, isPopUpStageMetal, "popupMetal"); }
void TouchControllerMenuStage::selectDungeonWeekend() {
  openPopup(popupDungeonWeekend, isPopUpStageWeekly, "popupWeekend");
}
void TouchControllerMenuStage::showWaitAds() { openPopup(popupWaitAds, isPopUpWaitAds, "popupWaitAds", false); }

void TouchControllerMenuStage::backKey() {
  if (popup == kLoginSuccess) {
    // With no started login popup (the ads-not-ready popup of a dungeon wrote the value)
    // there is no panel to close: the register only goes back to "no".
    if (auto* login = popupLoginRewardList.find<LoginPopupForward>())
      login->closePopupLoginRewardSuccess();
    else
      popup = "no";
    return;
  }
  for (const BackKeyRow& row : kBackKeyTable) {
    if (popup != row.registerValue) continue;
    (this->*row.popup).hide();
    if (!row.keepsRegister) popup = "no";
    return;
  }
  openPopup(popupQuitGame, isPopUpQuit, "popupQuit", false);
}
