#pragma once
// The weekend banner beside the weekend dungeon button (shown with it): a tap opens
// the weekend hub. It finds the controller when it starts.
#include "engine/core/component.h"

class TouchControllerMenuStage;

class bannerWeekly : public vel::Behaviour {
 public:
  TouchControllerMenuStage* tm = nullptr;

  void start() override;
  void selectDungeonWeekend();
};
