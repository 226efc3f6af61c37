#pragma once
// The stand-in look of a loading curtain: it follows the Animator on its object.
// The curtain opens while the bool "isOpen" is set and closes when "isClose" is set
// (or "isOpen" is cleared again after it opened); it fades its Image between fully
// shown (closed) and gone (open) in fadeSeconds. An open curtain lets taps through;
// one that is not fully open takes them, unless blocksTaps is false.
#include <string>

#include "engine/core/component.h"

namespace vel {

class CurtainVisual : public Behaviour {
 public:
  std::string openParameter = "isOpen";
  std::string closeParameter = "isClose";
  bool startsOpen = false;
  float fadeSeconds = 0.5f;
  bool blocksTaps = true;

  float openness() const { return openness_; }  // 0 closed .. 1 open
  void awake() override;
  void update() override;

 private:
  void apply();
  float openness_ = 0;
  float baseAlpha_ = 1;
};

}  // namespace vel
