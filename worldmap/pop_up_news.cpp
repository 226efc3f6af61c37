/*
 * The page state lives on the controller, so a close without one does nothing.
 */
#include "worldmap/pop_up_news.h"

#include "data/saturating.h"
#include "worldmap/map_popup.h"
#include "worldmap/touch_controller_menu_stage.h"

void popUpNews::start() { tm = MapPopup::findMap(*this); }

void popUpNews::closePopupNews() {
  if (!tm) return;
  MapPopup::play(tm->audioClickButton);
  if (tm->newsCounter <= 0) {
    tm->newsCounter = addSaturated(tm->newsCounter, 1);
    MapPopup::show(popupNewsPage1, false);
    MapPopup::show(popupNewsPage2);
    return;
  }
  // Reached once newsCounter is 1 or more. The counter is not reset here, so later closes come
  // straight to this branch.
  MapPopup::show(tm->popupNewsButton, false);
  tm->popup = "no";
}
