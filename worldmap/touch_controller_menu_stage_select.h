#pragma once
// The world map's companion for the stage buttons of the last three locations: stage081
// .. stage140 each tap their stage through the controller's selectCircle.
#include "engine/core/component.h"
#include "worldmap/stage_operations.h"

class TouchControllerMenuStage;

class TouchControllerMenuStageSelect : public vel::Behaviour {
 public:
  TouchControllerMenuStage* touchControllerMenuStage = nullptr;  // found at start

  void start() override;

#define VELLICOR_DECLARE_STAGE(name, global) void name();
  VELLICOR_MAP_STAGES_ON_SELECT(VELLICOR_DECLARE_STAGE)
#undef VELLICOR_DECLARE_STAGE

 private:
  void tapGlobalStage(int global);
};
