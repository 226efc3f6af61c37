/*
 * Turns taps on numbered stage buttons into the controller's shared stage tap, splitting a global
 * number into stage and location.
 */
#include "worldmap/touch_controller_menu_stage_select.h"

#include "engine/core/scene.h"
#include "worldmap/stage_family.h"
#include "worldmap/touch_controller_menu_stage.h"

void TouchControllerMenuStageSelect::start() {
  touchControllerMenuStage = gameObject().scene().findObjectOfType<TouchControllerMenuStage>();
}

void TouchControllerMenuStageSelect::tapGlobalStage(int global) {
  const StageFamily::StageButton b = StageFamily::button(global);
  // Without a controller in the scene the tap is ignored.
  if (touchControllerMenuStage) touchControllerMenuStage->selectCircle(b.stage, b.location);
}

#define VELLICOR_DEFINE_STAGE(name, global) \
  void TouchControllerMenuStageSelect::name() { tapGlobalStage(global); }
// Generates one tap method per listed stage.
VELLICOR_MAP_STAGES_ON_SELECT(VELLICOR_DEFINE_STAGE)
#undef VELLICOR_DEFINE_STAGE
