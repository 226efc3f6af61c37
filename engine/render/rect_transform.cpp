#include "engine/render/rect_transform.h"

#include "engine/core/object.h"
#include "engine/render/canvas.h"

namespace vel {

Vec2 RectTransform::pivotInParent(const Rect& p) const {
  const float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
  const float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
  return {p.x + ax * p.width + anchoredPosition.x, p.y + ay * p.height + anchoredPosition.y};
}

Rect RectTransform::localRect(const Rect& p) const {
  const float w = (anchorMax.x - anchorMin.x) * p.width + sizeDelta.x;
  const float h = (anchorMax.y - anchorMin.y) * p.height + sizeDelta.y;
  return {-w * pivot.x, -h * pivot.y, w, h};
}

UiPlacement childPlacement(const UiPlacement& parent, const GameObject& child) {
  const Vec3 s = child.transform().localScale();
  const Vec2 scale{parent.space.scale.x * s.x, parent.space.scale.y * s.y};
  if (auto* rt = child.getComponent<RectTransform>()) {
    const Vec2 pivot = rt->pivotInParent(parent.rect);
    return {rt->localRect(parent.rect), UiSpace{parent.space.apply(pivot), scale}};
  }
  // No layout of its own: the parent's rectangle, scaled about the parent's origin.
  return {parent.rect, UiSpace{parent.space.offset, scale}};
}

// A canvas inside another canvas is an element of it; only the outermost one covers
// the screen (as the drawing and the taps see them, ui_walk.cpp).
UiPlacement placementOf(const GameObject& o) {
  const GameObject* p = o.parent();
  if (!p) return {kScreenRect, UiSpace{}};
  if (o.getComponent<Canvas>()) {
    bool nested = false;
    for (const GameObject* a = p; a && !nested; a = a->parent()) nested = a->getComponent<Canvas>() != nullptr;
    if (!nested) return {kScreenRect, UiSpace{}};
  }
  return childPlacement(placementOf(*p), o);
}

Rect RectTransform::canvasRect() const { return placementOf(gameObject()).canvasRect(); }

Vec2 RectTransform::canvasPosition() const { return placementOf(gameObject()).space.offset; }

void setAsLastSibling(GameObject& o) { o.setAsLastSibling(); }

}  // namespace vel
