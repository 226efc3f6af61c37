/*
 * Looks up the map controller at start and forwards the banner's tap to it.
 */
#include "worldmap/banner_weekly.h"

#include "worldmap/map_popup.h"
#include "worldmap/touch_controller_menu_stage.h"

void bannerWeekly::start() { tm = MapPopup::findMap(*this); }

void bannerWeekly::selectDungeonWeekend() {
  if (tm) tm->selectDungeonWeekend();
}
