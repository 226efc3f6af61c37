/*
 * Fills the popup's texts at start and closes it through the map controller found there.
 */
#include "worldmap/pop_up_ads_not_ready.h"

#include "data/localization_data.h"
#include "worldmap/map_popup.h"
#include "worldmap/touch_controller_menu_stage.h"

void popUpAdsNotReady::start() {
  tm = MapPopup::findMap(*this);
  MapPopup::setText(textAdsTitle, LocalizationData::getText("titleAdsNotReady"));
  MapPopup::setText(textAdsDesc, LocalizationData::getText("descAdsNotReady"));
  MapPopup::setText(textAdsButtonOK, LocalizationData::getText("ok"));
}

void popUpAdsNotReady::closePopupWaitAds() {
  // With no controller the popup stays open, because its slot belongs to the controller.
  if (!tm) return;
  tm->popupWaitAds.hide();
  tm->popup = "popupLoginRewardSuccess";
  MapPopup::play(tm->audioClickButton);
}
