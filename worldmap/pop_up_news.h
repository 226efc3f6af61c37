#pragma once
// The two-page news popup, a hidden object of the world map (nothing opens it yet):
// the first close turns to page 2, the second closes it. The page state is the
// controller's newsCounter, so a new visit of the map starts at page 1.
#include "engine/core/component.h"
#include "engine/core/object.h"

class TouchControllerMenuStage;

class popUpNews : public vel::Behaviour {
 public:
  TouchControllerMenuStage* tm = nullptr;       // found at start
  vel::GameObject* popupNewsPage1 = nullptr;    // set in the scene
  vel::GameObject* popupNewsPage2 = nullptr;

  void start() override;
  void closePopupNews();
};
