#pragma once
// A button: a click calls what is bound to onClick. It needs something that takes
// taps on its object or below it (an Image, usually on the same object). A button
// takes no click while its object is inactive, its component disabled or
// interactable false (it still keeps the tap from reaching anything below it).
#include "engine/core/component.h"
#include "engine/render/callbacks.h"
#include "engine/render/colour.h"
#include "engine/render/pointer.h"

namespace vel {

class Button : public Behaviour, public PointerHandler {
 public:
  bool interactable = true;
  Callbacks onClick;

  bool pressed() const { return pressed_; }
  // The tint its images are drawn with: darker while pressed, faded when not interactable.
  Colour tint() const;

  bool handlesPress() const override { return true; }
  void onPointerDown(PointerEvent&) override;
  void onPointerUp(PointerEvent&) override;
  void onPointerClick(PointerEvent&) override;
  void onDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

}  // namespace vel
