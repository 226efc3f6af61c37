/*
 * Drags, wheel turns, glides and outside calls all move the content through place(), which writes
 * the position and then corrects it to the bounds. A drag only records speed through update(),
 * which compares positions between frames; once the drag ends, the same velocity drives the glide.
 * A new touch or wheel turn stops that glide.
 */
#include "engine/render/scroll_view.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/rect_transform.h"

namespace vel {

GameObject* ScrollView::viewObject() const { return viewport ? viewport : &gameObject(); }

namespace {
RectTransform* rectOf(GameObject* o) { return o && !o->isDestroyed() ? o->getComponent<RectTransform>() : nullptr; }
}  // namespace

Vec2 ScrollView::contentPosition() const {
  auto* rt = rectOf(content);
  return rt ? rt->anchoredPosition : Vec2{};
}

// The scale of the space anchoredPosition is measured in. Callers divide by it, so a zero scale (a
// hidden popup) counts as 1.
Vec2 ScrollView::contentScale() const {
  if (!content || !content->parent()) return {1, 1};
  const Vec2 s = placementOf(*content->parent()).space.scale;
  return {s.x == 0 ? 1 : s.x, s.y == 0 ? 1 : s.y};
}

Vec2 ScrollView::place(Vec2 p) {
  auto* rt = rectOf(content);
  if (!rt) return {};
  if (horizontal) rt->anchoredPosition.x = p.x;
  if (vertical) rt->anchoredPosition.y = p.y;
  // Measured after the write above, since canvasRect is worked out from the current
  // anchoredPosition.
  const Rect c = rt->canvasRect();
  const Rect v = placementOf(*viewObject()).canvasRect();
  Vec2 fix;
  if (vertical) {
    // Content spanning 150 to 450 in a view of 100 to 500 is shorter, so it moves up 50 to meet
    // the top.
    if (c.height <= v.height || c.yMax() < v.yMax())
      fix.y = v.yMax() - c.yMax();
    else if (c.y > v.y)
      fix.y = v.y - c.y;
  }
  if (horizontal) {
    if (c.width <= v.width || c.x > v.x)
      fix.x = v.x - c.x;
    else if (c.xMax() < v.xMax())
      fix.x = v.xMax() - c.xMax();
  }
  const Vec2 s = contentScale();
  // From canvas units to the parent's: a correction of 20 at scale 2 moves the content by 10.
  fix = {fix.x / s.x, fix.y / s.y};
  rt->anchoredPosition += fix;
  return fix;
}

void ScrollView::setContentPosition(Vec2 p) { place(p); }

void ScrollView::onInitializePotentialDrag(PointerEvent&) { velocity_ = {}; }

void ScrollView::onBeginDrag(PointerEvent& e) {
  dragging_ = true;
  dragStartPointer = e.pressPosition;  // the content follows the finger from where it went down
  dragStartContent = contentPosition();
}

void ScrollView::onDrag(PointerEvent& e) {
  if (!dragging_) return;
  const Vec2 s = contentScale();
  const Vec2 d = e.position - dragStartPointer;
  // Measured from the drag's start, so a finger that overshoots an edge must come back as far
  // before the content moves again.
  place(dragStartContent + Vec2{d.x / s.x, d.y / s.y});
}

void ScrollView::onEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollView::onScroll(PointerEvent& e) {
  velocity_ = {};
  Vec2 p = contentPosition();
  // Turning the wheel up shows what lies above: the content moves down.
  if (vertical) p.y -= e.scrollDelta * scrollSensitivity;
  else if (horizontal) p.x += e.scrollDelta * scrollSensitivity;
  place(p);
}

void ScrollView::update() {
  const float dt = static_cast<float>(gameObject().scene().engine().deltaTime());
  Vec2 p = contentPosition();
  if (!dragging_ && inertia && !(velocity_ == Vec2{})) {
    // The power of dt makes the slowdown independent of frame rate: at 0.135, two steps of half a
    // second keep as much as one full second.
    const float keep = std::pow(decelerationRate, dt);
    velocity_ = velocity_ * keep;
    if (std::abs(velocity_.x) < 1) velocity_.x = 0;
    if (std::abs(velocity_.y) < 1) velocity_.y = 0;
    p += velocity_ * dt;
  }
  const Vec2 fix = place(p);
  // A correction means an edge was hit, so the glide ends on that axis.
  if (fix.x != 0) velocity_.x = 0;
  if (fix.y != 0) velocity_.y = 0;
  p = contentPosition();
  if (dragging_ && hasPrevious_) {
    // Follows the drag's speed, smoothed over a few frames.
    const Vec2 now = (p - previous_) / dt;
    // At 0.02 seconds a frame, t is 0.2: a fifth of the difference is taken up.
    const float t = std::min(1.0f, dt * 10);
    velocity_ = velocity_ + (now - velocity_) * t;
  }
  if (!inertia && !dragging_) velocity_ = {};
  previous_ = p;
  hasPrevious_ = true;
}

void ScrollView::onDisable() {
  dragging_ = false;
  velocity_ = {};
}

}  // namespace vel
