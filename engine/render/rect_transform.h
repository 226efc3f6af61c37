#pragma once
// Interface layout: where an element of a canvas sits. The element's rectangle is
// placed in its parent's rectangle by anchors (fractions of the parent's size), the
// position of its pivot relative to the anchors and a size added to the anchors'
// span; the object's Transform scale (not its position or rotation) scales the
// element and its children about the pivot. A popup is hidden by scaling it to 0.
//
//   anchored at the parent's top centre, 200 x 80, 40 below the top edge:
//     rt.anchorMin = rt.anchorMax = {0.5f, 1}; rt.pivot = {0.5f, 1};
//     rt.anchoredPosition = {0, -40}; rt.sizeDelta = {200, 80};
//   stretched over the whole parent:  rt.stretch();
//
// An object of a canvas without a RectTransform fills its parent's rectangle.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/screen.h"

namespace vel {

class GameObject;

// Maps an element's own space (origin at its pivot) to canvas space.
struct UiSpace {
  Vec2 offset;
  Vec2 scale{1, 1};
  Vec2 apply(Vec2 p) const { return {offset.x + p.x * scale.x, offset.y + p.y * scale.y}; }
  Rect apply(const Rect& r) const {
    return Rect::fromCorners(apply(Vec2{r.x, r.y}), apply(Vec2{r.xMax(), r.yMax()}));
  }
};

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};
  Vec2 pivot{0.5f, 0.5f};

  void stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
  }

  // The rectangle in the element's own space (origin at the pivot), given the
  // parent's own rectangle.
  Rect localRect(const Rect& parentRect) const;
  // Where the pivot lies in the parent's own space.
  Vec2 pivotInParent(const Rect& parentRect) const;

  // The element's rectangle on the canvas (logical screen units, scale applied).
  Rect canvasRect() const;
  // The pivot's position on the canvas.
  Vec2 canvasPosition() const;
};

// The own-space rectangle and the mapping to the canvas of any object inside a
// canvas (the canvas root: the whole screen, origin at its lower left corner).
struct UiPlacement {
  Rect rect;      // own space
  UiSpace space;  // own space to canvas
  Rect canvasRect() const { return space.apply(rect); }
};
UiPlacement placementOf(const GameObject& o);
// One step down the tree: the placement of a child, given its parent's.
UiPlacement childPlacement(const UiPlacement& parent, const GameObject& child);

// Moves an object to the end of its parent's children, so that it is drawn above
// its siblings and takes taps first. A root object is left where it is.
void setAsLastSibling(GameObject& o);

}  // namespace vel
