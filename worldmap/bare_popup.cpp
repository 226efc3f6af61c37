/*
 * Hides its own object on closing, then resets the controller's register if one was found.
 */
#include "worldmap/bare_popup.h"

#include "engine/core/scene.h"
#include "worldmap/touch_controller_menu_stage.h"

void BarePopup::start() { tm = gameObject().scene().findObjectOfType<TouchControllerMenuStage>(); }

void BarePopup::close() {
  gameObject().setActive(false);
  if (tm) tm->popup = "no";
}
