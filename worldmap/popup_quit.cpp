/*
 * Sets its texts at start, then either quits through the engine or closes through the controller.
 */
#include "worldmap/popup_quit.h"

#include "data/localization_data.h"
#include "engine/core/engine.h"
#include "worldmap/map_popup.h"
#include "worldmap/touch_controller_menu_stage.h"

void popupQuit::start() {
  tm = MapPopup::findMap(*this);
  MapPopup::setText(textQuitDesc, LocalizationData::getText("confirmQuit"));
  MapPopup::setText(textButtonOK, LocalizationData::getText("ok"));
  MapPopup::setText(textButtonBack, LocalizationData::getText("back"));
}

void popupQuit::okQuitGame() {
  // Only the click needs the controller; the quit below works without one.
  if (tm) MapPopup::play(tm->audioClickButton);
  gameObject().scene().engine().quit();
}

void popupQuit::closePopupQuitGame() { MapPopup::close(tm, &TouchControllerMenuStage::popupQuitGame); }
