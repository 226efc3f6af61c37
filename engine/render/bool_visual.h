#pragma once
// The stand-in look of an animation that shows or hides a picture by one bool (a star
// that appears, a card's back that flips away): the Image on its object is drawn only
// while the bool `parameter` of the Animator on the same object equals `shownWhen`.
#include <string>

#include "engine/core/component.h"

namespace vel {

class BoolVisual : public Behaviour {
 public:
  std::string parameter = "isShow";
  bool shownWhen = true;

  void awake() override { apply(); }
  void update() override { apply(); }
  // Follows the bool now (the frame's update does it otherwise).
  void apply();
};

}  // namespace vel
