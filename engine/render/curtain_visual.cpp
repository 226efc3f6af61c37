/*
 * Moves an openness value towards open or closed a step per frame, as the Animator's bools ask,
 * and writes it into the Image's alpha and tap blocking.
 */
#include "engine/render/curtain_visual.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/animator.h"
#include "engine/render/canvas.h"

namespace vel {

void CurtainVisual::awake() {
  openness_ = startsOpen ? 1.0f : 0.0f;
  // The Image's own alpha is the fully closed look; fades scale it instead of replacing it.
  if (auto* img = gameObject().getComponent<Image>()) baseAlpha_ = img->colour.a;
  apply();
}

void CurtainVisual::update() {
  auto* anim = gameObject().getComponent<Animator>();
  if (!anim) return;
  float target = startsOpen ? 1.0f : 0.0f;
  // Close wins when both bools are set.
  if (anim->getBool(closeParameter))
    target = 0;
  else if (anim->getBool(openParameter))
    target = 1;
  // At 0.5 s, a frame of 0.05 s moves openness by 0.1; a fade time of zero or less jumps in one
  // frame.
  const float step = fadeSeconds > 0 ? static_cast<float>(gameObject().scene().engine().deltaTime()) / fadeSeconds : 1;
  if (openness_ < target) openness_ = std::min(target, openness_ + step);
  else if (openness_ > target) openness_ = std::max(target, openness_ - step);
  apply();
}

void CurtainVisual::apply() {
  if (auto* img = gameObject().getComponent<Image>()) {
    img->colour.a = baseAlpha_ * (1 - openness_);
    img->raycastTarget = blocksTaps && openness_ < 1;
  }
}

}  // namespace vel
