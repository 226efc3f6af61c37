/*
 * Adjusts the cost lines once at start and hands each dungeon button to the controller's matching
 * opener; without a controller those buttons do nothing.
 */
#include "worldmap/pop_up_weekly.h"

#include "data/localization_data.h"
#include "data/save_files.h"
#include "worldmap/map_popup.h"
#include "worldmap/touch_controller_menu_stage.h"

void popUpWeekly::start() {
  tm = MapPopup::findMap(*this);
  // Without free energy the lines keep the text they already have. The player is loaded only here,
  // so a later change does not reach them.
  if (!SaveSystem::LoadPlayer().isFreeEnergy) return;
  const std::string free = LocalizationData::getText("cost") + ": 0";
  for (vel::Text* cost : {textCostBlaze, textCostBolt, textCostGaia, textCostLeviathan, textCostMetal})
    MapPopup::setText(cost, free);
}

void popUpWeekly::openPopupBlaze() {
  if (tm) tm->selectDungeonBlaze();
}
void popUpWeekly::openPopupBolt() {
  if (tm) tm->selectDungeonBolt();
}
void popUpWeekly::openPopupGaia() {
  if (tm) tm->selectDungeonGaia();
}
void popUpWeekly::openPopupLevi() {
  if (tm) tm->selectDungeonLevi();
}
void popUpWeekly::openPopupMetal() {
  if (tm) tm->selectDungeonMetal();
}

void popUpWeekly::closePopupDungeonWeekend() { MapPopup::close(tm, &TouchControllerMenuStage::popupDungeonWeekend); }
