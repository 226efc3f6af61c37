#pragma once
// The tutorial pointers that the world map lays over itself at tutorial steps 2 and 3:
// a hint and a button that sends a new player to the shop, then to the status screen.
// They have no close button; they end when their button leaves the map.
#include "engine/core/component.h"
#include "engine/render/canvas.h"

class TouchControllerMenuStage;

class popUpTutorShop : public vel::Behaviour {
 public:
  TouchControllerMenuStage* tm = nullptr;  // found at start
  vel::Text* texTutorGoToShop = nullptr;   // set on the template

  void start() override;
  void toShop();
};

class popUpTutorStatu : public vel::Behaviour {
 public:
  TouchControllerMenuStage* tm = nullptr;   // found at start
  vel::Text* texTutorGoToStatus = nullptr;  // set on the template

  void start() override;
  void toStatus();
};
