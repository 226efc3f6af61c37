/*
 * Each apply reads the parameter afresh, as 0 without an Animator, and calls setActive only where
 * a page's state differs.
 */
#include "engine/render/page_visual.h"

#include "engine/render/animator.h"

namespace vel {

void PageVisual::apply() {
  const auto* anim = gameObject().getComponent<Animator>();
  shown_ = anim ? anim->getInteger(parameter) : 0;
  for (const Page& p : pages)
    if (p.object && p.object->activeSelf() != (p.number == shown_)) p.object->setActive(p.number == shown_);
}

}  // namespace vel
