#pragma once
// The stand-in of a world-map popup whose own template is not built yet: a panel named
// after its field, whose close button hides it and writes the register "no".
#include "engine/core/component.h"

class TouchControllerMenuStage;

class BarePopup : public vel::Behaviour {
 public:
  TouchControllerMenuStage* tm = nullptr;  // found at start

  void start() override;
  void close();
};
