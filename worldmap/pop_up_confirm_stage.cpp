/*
 * Fills the popup from what the world-map controller already holds. start() finds the controller,
 * and setLocation() then reads its stage, cost and sprites and writes the location name back to
 * it. Without a controller each method returns without effect; the two button handlers only pass
 * the press on.
 */
#include "worldmap/pop_up_confirm_stage.h"

#include <string>

#include "data/localization_data.h"
#include "data/pref_keys.h"
#include "data/save_files.h"
#include "engine/core/scene.h"
#include "worldmap/location_table.h"
#include "worldmap/map_popup.h"
#include "worldmap/touch_controller_menu_stage.h"
#include "worldmap/world_rules.h"

namespace {

using LocalizationData::getText;
using MapPopup::setSprite;

}  // namespace

void popUpConfirmStage::start() {
  tm = gameObject().scene().findObjectOfType<TouchControllerMenuStage>();
  if (!tm) return;
  if (WorldRules::tutorialStep(prefInt(PrefKey::tutorialSeq)) <= 1) {
    if (texTutorConfirmStage1) texTutorConfirmStage1->text = getText("tutor_s9");
    if (popupTutorialConfirm) popupTutorialConfirm->setActive(true);
  }
  setLocation(tm->confirmedStage);
}

void popUpConfirmStage::setLocation(int stageNumber) {
  if (!tm) return;
  if (tm->audioClickButton) tm->audioClickButton->play();
  // A stage with no row leaves the saved key, tm->location and the monster pictures as they were,
  // and the title below then uses the name tm->location already held.
  if (const LocationRow* row = LocationTable::row(tm->stage)) {
    setPrefText(PrefKey::selLocation, row->key);
    tm->location = std::string(row->displayName);
    for (vel::GameObject* monster : {popupMonsterBase1, popupMonsterBase2, popupMonsterBase3})
      setSprite(monster, tm->*(row->monster));
  }
  const PlayerData player = SaveSystem::LoadPlayer();
  // Energy equal to the cost is enough: at a cost of 5, energy 5 shows buttonEnable and 4 shows
  // buttonDisable.
  setSprite(popupOKButton, player.energy < tm->battleCost ? tm->buttonDisable : tm->buttonEnable);
  if (textConfirmationTitle)
    textConfirmationTitle->text =
        getText("goto") + tm->location + ", " + getText("stage") + " " + std::to_string(stageNumber) + " ?";
  if (textConfirmationCost)
    textConfirmationCost->text =
        getText("cost") + " : " + (player.isFreeEnergy ? std::string("0") : std::to_string(tm->battleCost));
}

void popUpConfirmStage::closePopup() {
  if (tm) tm->closePopupConfirmation();
}

void popUpConfirmStage::toBattle() {
  if (tm) tm->toBattle();
}
