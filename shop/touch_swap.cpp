/*
 * Turns the first touch into a swipe direction: DetectSwipe() records its start and end over
 * several frames, and classify() judges the vector between them.
 */
#include "shop/touch_swap.h"

#include "engine/core/engine.h"
#include "engine/render/input.h"

namespace SwipeRules {

Swipe classify(vel::Vec2 swipe, float minLength, Swipe previous) {
  const float length = swipe.length();
  // The zero test protects the division below when minLength is 0.
  if (length < minLength || length == 0) return Swipe::None;
  const vel::Vec2 d = swipe / length;
  // Within 0.5 the swipe lies less than 30 degrees off the vertical: (30, 100) gives a d.x of
  // about 0.29, so it is Up.
  const bool acrossX = -0.5f < d.x && d.x < 0.5f;
  const bool acrossY = -0.5f < d.y && d.y < 0.5f;
  if (d.y > 0 && acrossX) return Swipe::Up;
  if (d.y < 0 && acrossX) return Swipe::Down;
  if (acrossY && d.x < 0) return Swipe::Left;
  if (acrossY && d.x > 0) return Swipe::Right;
  return previous;
}

}  // namespace SwipeRules

void TouchSwap::DetectSwipe() {
  const vel::Input& input = gameObject().scene().engine().service<vel::Input>();
  if (input.touchCount() == 0) {
    swipeDirection = Swipe::None;
    return;
  }
  const vel::Touch& t = input.touch(0);
  if (t.phase == vel::TouchPhase::Began) firstPressPos = t.position;
  if (t.phase != vel::TouchPhase::Ended) return;
  secondPressPos = t.position;
  currentSwipe = secondPressPos - firstPressPos;
  // Classified before the scaling below, because the length must still be the real one.
  const Swipe next = SwipeRules::classify(currentSwipe, minSwipeLength, swipeDirection);
  if (currentSwipe.length() >= minSwipeLength) currentSwipe = currentSwipe / currentSwipe.length();
  swipeDirection = next;
}
