#pragma once
// A scroll view: a viewport (clipped by a RectMask) showing part of a larger content
// element that a drag moves. The content's anchoredPosition is the scroll position;
// it is kept so that the content covers the viewport (a content shorter than the
// viewport sits at its top, or left), at every move and every frame. After a drag
// the content glides on and slows down (inertia).
//
// A drag beginning on a button inside the content scrolls and clicks nothing; a
// button that hands its own drags on to the view (EventTrigger calling the on...
// handlers below) keeps its press and may still report a click when the finger is
// lifted over it.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/pointer.h"

namespace vel {

class GameObject;

class ScrollView : public Behaviour, public PointerHandler {
 public:
  GameObject* content = nullptr;   // with a RectTransform, a child of the viewport
  GameObject* viewport = nullptr;  // null: this object
  bool vertical = true;
  bool horizontal = false;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  float scrollSensitivity = 40;     // content units per wheel turn

  // The content's anchored position (y: vertical scroll position).
  Vec2 contentPosition() const;
  void setContentPosition(Vec2 p);  // kept within bounds as above
  Vec2 velocity() const { return velocity_; }
  bool isDragging() const { return dragging_; }

  bool handlesDrag() const override { return true; }
  bool handlesScroll() const override { return true; }
  void onInitializePotentialDrag(PointerEvent&) override;
  void onBeginDrag(PointerEvent& e) override;
  void onDrag(PointerEvent& e) override;
  void onEndDrag(PointerEvent& e) override;
  void onScroll(PointerEvent& e) override;
  void update() override;
  void onDisable() override;

 private:
  GameObject* viewObject() const;
  // Puts the content at p (unscrolled axes unchanged), then back within bounds;
  // returns the correction applied.
  Vec2 place(Vec2 p);
  Vec2 contentScale() const;

  bool dragging_ = false;
  Vec2 dragStartPointer;
  Vec2 dragStartContent;
  Vec2 velocity_;
  Vec2 previous_;
  bool hasPrevious_ = false;
};

}  // namespace vel
