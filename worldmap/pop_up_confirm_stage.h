#pragma once
// The stage confirmation popup: names the location and the stage, pictures the
// location's monster three times and states the energy cost. OK pays and enters the
// battle through the world-map controller; the close button hides the popup.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/canvas.h"

class TouchControllerMenuStage;

class popUpConfirmStage : public vel::Behaviour {
 public:
  TouchControllerMenuStage* tm = nullptr;  // found at start
  // Set on the template (worldmap/world_templates.cpp), in this order.
  vel::Text* texTutorConfirmStage1 = nullptr;
  vel::Text* textConfirmationTitle = nullptr;
  vel::Text* textConfirmationCost = nullptr;
  vel::GameObject* popupTutorialConfirm = nullptr;  // the tutorial pointer at OK
  vel::GameObject* popupOKButton = nullptr;         // its Image shows buttonEnable or buttonDisable
  vel::GameObject* popupMonsterBase1 = nullptr;
  vel::GameObject* popupMonsterBase2 = nullptr;
  vel::GameObject* popupMonsterBase3 = nullptr;

  // Once, at the first showing: the tutorial hint (step 1 or below), then setLocation.
  void start() override;
  // Fills the popup for the controller's current stage (stageNumber: the global number):
  // the click, "sel_location" and the monsters, the OK look, the title and the cost.
  void setLocation(int stageNumber);
  void closePopup();
  void toBattle();
};
