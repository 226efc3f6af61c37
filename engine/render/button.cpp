/*
 * Pointer down and up drive only the tint; a click checks interactable afresh, so a button
 * switched off mid-press does not invoke onClick.
 */
#include "engine/render/button.h"

namespace vel {

Colour Button::tint() const {
  if (!interactable) return {0.78f, 0.78f, 0.78f, 0.5f};
  if (pressed_) return {0.78f, 0.78f, 0.78f, 1};
  return Colour::white();
}

void Button::onPointerDown(PointerEvent&) {
  if (interactable) pressed_ = true;
}

void Button::onPointerUp(PointerEvent&) { pressed_ = false; }

void Button::onPointerClick(PointerEvent&) {
  if (!isActiveAndEnabled() || !interactable) return;
  onClick.invoke();
}

}  // namespace vel
