#pragma once
// Pointer events of the interface, and the part of a component that takes them.
// A tap goes to the topmost element under the finger that takes taps (an image or
// text with raycastTarget); from there the event system looks up the parents for
// the first object with an active, enabled handler of the event's kind:
//
//   press  (down, up, click)  a Button, an InputField, an EventTrigger with such entries
//   drag   (potential, begin, drag, end)  a ScrollView, an EventTrigger with such entries
//   scroll (the mouse wheel)  a ScrollView, an EventTrigger with such entries
//
// A click reaches the pressed object when the finger is lifted over it again and no
// drag has taken the touch away: once a finger moves kDragThreshold units, the drag
// handler begins a drag; if it is another object than the pressed one, the press is
// released without a click (a drag of a scroll view over its buttons clicks none).
#include "engine/core/math.h"
#include "engine/core/scene.h"

namespace vel {

struct PointerEvent {
  int pointerId = 0;
  Vec2 position;       // logical screen units
  Vec2 delta;          // since the previous event of this pointer
  Vec2 pressPosition;
  ObjectRef pointerPress;  // the object that took the press, if any
  ObjectRef pointerDrag;   // the object that takes the drag, if any
  bool dragging = false;
  bool eligibleForClick = true;
  float scrollDelta = 0;   // wheel turns, > 0 up
};

inline constexpr float kDragThreshold = 10;

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool handlesPress() const { return false; }
  virtual void onPointerDown(PointerEvent&) {}
  virtual void onPointerUp(PointerEvent&) {}
  virtual void onPointerClick(PointerEvent&) {}

  virtual bool handlesDrag() const { return false; }
  virtual void onInitializePotentialDrag(PointerEvent&) {}
  virtual void onBeginDrag(PointerEvent&) {}
  virtual void onDrag(PointerEvent&) {}
  virtual void onEndDrag(PointerEvent&) {}

  virtual bool handlesScroll() const { return false; }
  virtual void onScroll(PointerEvent&) {}
};

}  // namespace vel
