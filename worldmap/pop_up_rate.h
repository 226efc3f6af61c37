#pragma once
// The rate-us popup, a hidden object of the world map (nothing opens it yet): OK opens
// the game's page in the app store, and each of its three buttons closes it and
// remembers the answer. None plays a click.
#include "engine/core/component.h"
#include "engine/render/canvas.h"

class TouchControllerMenuStage;

class popUpRate : public vel::Behaviour {
 public:
  TouchControllerMenuStage* tm = nullptr;  // found at start
  vel::Text* textRateTitle = nullptr;      // set in the scene
  vel::Text* textRateDesc = nullptr;
  vel::Text* textRateButtonNo = nullptr;
  vel::Text* textRateButtonLater = nullptr;
  vel::Text* textRateButtonOK = nullptr;

  // The texts.
  void start() override;
  // OK: the store page, "noRate" 1.
  void buttonRateNow();
  // Later: "showRate" 0.
  void buttonRateLater();
  // No, Thanks: "noRate" 1.
  void buttonRateNever();

 private:
  void close();
};
