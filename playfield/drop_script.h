#pragma once
// A falling pickup (coin, gem, heart, item): it falls at a constant speed along its own
// down axis and is gone once it has left the field.
#include "engine/core/component.h"

class DropScript : public vel::Behaviour {
 public:
  float speed = 0;  // world units per second, set on the template

  // Falls by frame time x speed; destroyed below y -6 or far outside the field.
  void update() override;
};
