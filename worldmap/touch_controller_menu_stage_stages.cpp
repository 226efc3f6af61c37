// Stage selection: the stage buttons, the tap filter and the unlock rule, the
// confirmation popup and the entry into battle.
#include <cmath>
#include <string>

#include "data/player_changes.h"
#include "data/pref_keys.h"
#include "data/save_files.h"
#include "engine/base/log.h"
#include "worldmap/location_table.h"
#include "worldmap/pop_up_confirm_stage.h"
#include "worldmap/stage_family.h"
#include "worldmap/stage_unlock.h"
#include "worldmap/touch_controller_menu_stage.h"

// Turns a name and its global number from the list into a method without arguments, the form a
// button's click can call.
#define VELLICOR_DEFINE_STAGE(name, global) \
  void TouchControllerMenuStage::name() { tapGlobalStage(global); }
VELLICOR_MAP_STAGES_ON_CONTROLLER(VELLICOR_DEFINE_STAGE)
#undef VELLICOR_DEFINE_STAGE

void TouchControllerMenuStage::tapGlobalStage(int global) {
  const StageFamily::StageButton b = StageFamily::button(global);
  stageTap(b.location, b.stage, b.cost);
}

// Takes the stage before the location, while stageTap wants the location first. A tap that comes
// this way has a fixed cost of 2.
void TouchControllerMenuStage::selectCircle(int selStage, int selLoc) { stageTap(selLoc, selStage, 2); }

// The location goes into `stage` before the check, so a refused tap changes it too, while the
// saved selection, battleCost and confirmedStage keep their values.
void TouchControllerMenuStage::stageTap(int location, int stageInLocation, int32_t cost) {
  stage = location;
  if (!checkEligibleStageLevel(stageInLocation, location)) return;
  setPrefInt(PrefKey::selStage, stageInLocation);
  battleCost = cost;
  confirmedStage = LocationTable::globalStage(location, stageInLocation);
  // The first accepted tap instantiates the popup; later ones refill and show the same one.
  if (isPopUpStageConfirm) {
    // Refilled before it shows; the first opening fills itself in its start-up.
    if (auto* confirm = popupConfirmation.find<popUpConfirmStage>()) confirm->setLocation(confirmedStage);
    popupConfirmation.show();
  } else {
    isPopUpStageConfirm = true;
    if (canvas) popupConfirmation.instantiate(*canvas);
  }
}

bool TouchControllerMenuStage::checkEligibleStageLevel(int checkstage, int checklocation) {
  vel::logDebug("check eligible, checkstage:" + std::to_string(checkstage) +
                " checklocation:" + std::to_string(checklocation));
  // The scroll position is compared with the one stored last and then replaces it, so a tap after
  // a scroll of posContentDiff or more is refused and the next one at rest can pass. A NaN
  // distance is refused too, since the test is a negated less-than.
  const float previous = posPrevContentY;
  posPrevContentY = scrollPosition();
  if (!(std::abs(posPrevContentY - previous) < posContentDiff)) return false;
  popup = "popupConfirmation";
  const bool open = StageUnlock::isOpen(SaveSystem::LoadStage(), checklocation, checkstage);
  vel::logDebug(std::string("checkResult:") + (open ? "True" : "False"));
  return open;
}

void TouchControllerMenuStage::closePopupConfirmation() {
  popupConfirmation.hide();
  playClick();
}

void TouchControllerMenuStage::toBattle() {
  if (leaving_) return;  // a second OK pays and loads nothing
  const PlayerData player = SaveSystem::LoadPlayer();
  const bool enough = player.energy >= battleCost;
  // At a cost of 2, a player with 1 energy stops here unless isFreeEnergy is set; with it set, the
  // battle starts and nothing is deducted.
  if (!enough && !player.isFreeEnergy) return;
  if (enough && !player.isFreeEnergy)
    SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, 0, -battleCost, 0, false, false);
  playClick();
  startCloseLoadingToBattle();
}
