/*
 * Sets its texts at start and then waits for one of three answers. Each answer writes its
 * preference first and then shares close(), which hides the popup and sets the register to "no".
 */
#include "worldmap/pop_up_rate.h"

#include "data/localization_data.h"
#include "data/pref_keys.h"
#include "engine/core/engine.h"
#include "engine/core/url_opener.h"
#include "worldmap/map_popup.h"
#include "worldmap/map_settings.h"
#include "worldmap/touch_controller_menu_stage.h"

void popUpRate::start() {
  tm = MapPopup::findMap(*this);
  const std::pair<vel::Text*, std::string_view> texts[] = {{textRateTitle, "rateTitle"},
                                                           {textRateDesc, "rateDesc"},
                                                           {textRateButtonNo, "nothanks"},
                                                           {textRateButtonLater, "later"},
                                                           {textRateButtonOK, "ok"}};
  for (const auto& [text, key] : texts) MapPopup::setText(text, LocalizationData::getText(key));
}

void popUpRate::buttonRateNow() {
  // The opener comes from the engine, not from tm, so the page opens and the answer is stored even
  // when no controller was found.
  gameObject().scene().engine().service<vel::UrlOpener>().open(mapSettings().storePageUrl);
  setPrefInt(PrefKey::noRate, 1);
  close();
}

void popUpRate::buttonRateLater() {
  // Writes a different key from the other two answers and leaves noRate untouched.
  setPrefInt(PrefKey::showRate, 0);
  close();
}

void popUpRate::buttonRateNever() {
  setPrefInt(PrefKey::noRate, 1);
  close();
}

void popUpRate::close() {
  if (!tm) return;
  MapPopup::show(tm->popupRate, false);
  tm->popup = "no";
}
