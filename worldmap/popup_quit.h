#pragma once
// The quit confirmation, which the world map's back key opens when no popup is
// registered: OK quits the game, Back closes it.
#include "engine/core/component.h"
#include "engine/render/canvas.h"

class TouchControllerMenuStage;

class popupQuit : public vel::Behaviour {
 public:
  TouchControllerMenuStage* tm = nullptr;  // found at start
  vel::Text* textQuitDesc = nullptr;       // set on the template
  vel::Text* textButtonOK = nullptr;
  vel::Text* textButtonBack = nullptr;

  // At creation: the texts.
  void start() override;
  // Click, then the game quits (the preferences are saved on the way out).
  void okQuitGame();
  // Click, hidden, register "no".
  void closePopupQuitGame();
};
