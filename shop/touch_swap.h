#pragma once
// The info screen's swipe detector: it classifies the first touch's swipe, from where
// it began to where it ended, into one of four directions. A swipe shorter than
// minSwipeLength counts as none; one that runs between 30 and 60 degrees off the
// horizontal leaves the direction as it was.
//
// The direction is written only when the first touch ends, or in a frame without any
// touch (then None). The info screen's controller reads it after this detector has run
// in the same frame (executionOrder) and sets it back to None once it has turned a page
// for it, so one swipe turns one page.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

enum class Swipe : int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

namespace SwipeRules {

// The direction of a swipe from its start to its end (logical screen units, y up), or
// `previous` when it is long enough but lies between the axes.
Swipe classify(vel::Vec2 swipe, float minLength, Swipe previous);

}  // namespace SwipeRules

class TouchSwap : public vel::Behaviour {
 public:
  // Ahead of the info screen's controller, after the menu header.
  static constexpr int kExecutionOrder = -50;

  float minSwipeLength = 80;  // logical screen units: the window's 540 x 960 stand for the phone's pixels
  vel::Vec2 firstPressPos;    // where the current first touch began
  vel::Vec2 secondPressPos;   // where it ended
  vel::Vec2 currentSwipe;     // end minus start, of length 1 once the swipe counts
  Swipe swipeDirection = Swipe::None;

  int executionOrder() const override { return kExecutionOrder; }
  void update() override { DetectSwipe(); }
  void DetectSwipe();
};
