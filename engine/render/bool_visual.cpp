/*
 * Copies one Animator bool into the Image's enabled flag; if either component is missing, nothing
 * changes.
 */
#include "engine/render/bool_visual.h"

#include "engine/core/object.h"
#include "engine/render/animator.h"
#include "engine/render/canvas.h"

namespace vel {

void BoolVisual::apply() {
  const auto* anim = gameObject().getComponent<Animator>();
  auto* image = gameObject().getComponent<Image>();
  if (anim && image) image->setEnabled(anim->getBool(parameter) == shownWhen);
}

}  // namespace vel
