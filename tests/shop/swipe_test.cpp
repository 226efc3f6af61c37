// The swipe detector: the classification of a swipe's end minus its start, and when the
// detector writes its direction.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/render/input.h"
#include "shop/touch_swap.h"

namespace {

// Checks swipe detection at two levels: the pure classification function over a table of
// end-minus-start vectors, and the detector component driven by touch events in a one-object
// scene. In the component tests a touch call is followed by engine.step(), which lets the detector
// react, so the checks come after a step. The detector keeps its state in public fields, which the
// tests read and also overwrite to see whether a frame writes them.
struct SwipeCase {
  vel::Vec2 swipe;
  Swipe expected;  // kUnchanged: the direction before the swipe
};
// Lies outside the enum's values 0 to 4, so a table row can ask for the earlier direction without
// clashing with a real one.
constexpr Swipe kUnchanged = static_cast<Swipe>(-1);

TEST(SwipeRules, ClassifiesByLengthAndAngle) {
  // The limit of 80 is inclusive along an axis: 79 gives None and 80 gives Right. Length alone is
  // not enough, since {60, 80} is 100 long but too far off both axes, so it keeps the earlier
  // direction.
  const SwipeCase cases[] = {
      {{79, 0}, Swipe::None},   {{80, 0}, Swipe::Right},  {{-80, 0}, Swipe::Left},
      {{0, 80}, Swipe::Up},     {{0, -80}, Swipe::Down},  {{80, 80}, kUnchanged},
      {{60, 80}, kUnchanged},   {{80, -60}, kUnchanged},  {{0, 0}, Swipe::None},
      {{-79.9f, 0}, Swipe::None},
  };
  for (const SwipeCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.swipe.x) + ", " + std::to_string(c.swipe.y));
    // A kUnchanged row must hand back each starting direction, so {80, 80} gives Left from Left;
    // the other rows must ignore it.
    for (Swipe before : {Swipe::None, Swipe::Up, Swipe::Left, Swipe::Right}) {
      const Swipe expected = c.expected == kUnchanged ? before : c.expected;
      EXPECT_EQ(SwipeRules::classify(c.swipe, 80, before), expected);
    }
  }
}

TEST(SwipeRules, IsA32BitEnumWithItsValues) {
  static_assert(sizeof(Swipe) == 4);
  EXPECT_EQ(static_cast<int>(Swipe::None), 0);
  EXPECT_EQ(static_cast<int>(Swipe::Up), 1);
  EXPECT_EQ(static_cast<int>(Swipe::Down), 2);
  EXPECT_EQ(static_cast<int>(Swipe::Left), 3);
  EXPECT_EQ(static_cast<int>(Swipe::Right), 4);
}

// A bare scene holding the detector, fed through the real input.
class SwipeDetector : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.registerScene("Swipes", [this](vel::Scene& s) { detector = &s.createObject("swipe").addComponent<TouchSwap>(); });
    engine.loadSceneNow("Swipes");
    engine.step();
  }
  vel::Input& input() { return engine.service<vel::Input>(); }

  vel::Engine engine;
  TouchSwap* detector = nullptr;
};

TEST_F(SwipeDetector, AFrameWithoutTouchesClearsTheDirection) {
  detector->swipeDirection = Swipe::Left;
  engine.step();
  EXPECT_EQ(detector->swipeDirection, Swipe::None);
}

TEST_F(SwipeDetector, WritesOnlyWhenTheTouchEnds) {
  input().touchDown(0, {100, 100});
  engine.step();
  input().touchMove(0, {300, 100});
  engine.step();
  EXPECT_EQ(detector->swipeDirection, Swipe::None);
  // The finger has moved right, so Down can only survive the next step if the detector writes
  // nothing during a hold.
  detector->swipeDirection = Swipe::Down;  // held: left as it is
  engine.step();
  EXPECT_EQ(detector->swipeDirection, Swipe::Down);
  input().touchUp(0, {300, 100});
  engine.step();
  EXPECT_EQ(detector->swipeDirection, Swipe::Right);
  EXPECT_EQ(detector->firstPressPos, vel::Vec2(100, 100));
  EXPECT_EQ(detector->secondPressPos, vel::Vec2(300, 100));
  EXPECT_EQ(detector->currentSwipe, vel::Vec2(1, 0));  // normalised once it counts
}

TEST_F(SwipeDetector, ACancelledTouchLeavesTheDirection) {
  detector->swipeDirection = Swipe::Up;
  input().touchDown(0, {100, 100});
  engine.step();
  // The step that sees the cancel neither classifies the touch nor clears the direction as a frame
  // without touches would.
  input().touchCancel(0);
  engine.step();
  EXPECT_EQ(detector->swipeDirection, Swipe::Up);
}

TEST_F(SwipeDetector, OnlyTheFirstTouchIsClassified) {
  input().touchDown(0, {400, 100});
  input().touchDown(1, {100, 500});
  engine.step();
  // This finger moves by (0, 300), which would read as Up if it were classified.
  input().touchUp(1, {100, 800});  // the second finger swipes up and lifts
  engine.step();
  EXPECT_EQ(detector->swipeDirection, Swipe::None);
  input().touchUp(0, {200, 100});  // the first swipes left
  engine.step();
  EXPECT_EQ(detector->swipeDirection, Swipe::Left);
}

}  // namespace
