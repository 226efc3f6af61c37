/*
 * Each pointer finds the map controller at start, sets its one hint and hands its button press to
 * that controller; without a controller the press does nothing.
 */
#include "worldmap/pop_up_tutor_pointers.h"

#include "data/localization_data.h"
#include "worldmap/map_popup.h"
#include "worldmap/touch_controller_menu_stage.h"

void popUpTutorShop::start() {
  tm = MapPopup::findMap(*this);
  MapPopup::setText(texTutorGoToShop, LocalizationData::getText("tutor_s17"));
}

void popUpTutorShop::toShop() {
  if (tm) tm->toShop();
}

void popUpTutorStatu::start() {
  tm = MapPopup::findMap(*this);
  MapPopup::setText(texTutorGoToStatus, LocalizationData::getText("tutor_s22"));
}

void popUpTutorStatu::toStatus() {
  if (tm) tm->toStatus();
}
