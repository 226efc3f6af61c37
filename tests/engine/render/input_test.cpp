// The input snapshot, frame by frame, from injected events: touch phases, keys,
// the "Jump" button, the back key and typed text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/input.h"

namespace {

using vel::Input;
using vel::Vec2;

// Each frame: the events pushed before it, then the touches it shows ("id:phase@x,y").
struct FrameStep {
  // May be null for a frame without input; run checks before calling it.
  std::function<void(Input&)> events;
  std::vector<std::string> touches;
};

// Coordinates are cut to whole numbers to keep the expected strings short, so a step should use
// whole coordinates: 10.9 would read as 10. The order of touches() is kept, and the tests compare
// it too.
std::vector<std::string> describe(const Input& in) {
  std::vector<std::string> out;
  for (const auto& t : in.touches())
    out.push_back(std::to_string(t.fingerId) + ":" + vel::toString(t.phase) + "@" +
                  std::to_string(static_cast<int>(t.position.x)) + "," + std::to_string(static_cast<int>(t.position.y)));
  return out;
}

// One engine serves all steps, so a finger pressed in one step is still down in the next. The
// comparison is an EXPECT, so a wrong frame does not stop the later ones from being checked, and
// the trace names the frame, counted from 1.
void run(const std::vector<FrameStep>& steps) {
  vel::Engine e;
  auto& in = e.service<Input>();
  int frame = 0;
  for (const auto& s : steps) {
    if (s.events) s.events(in);
    e.step();
    SCOPED_TRACE("frame " + std::to_string(++frame));
    EXPECT_EQ(describe(in), s.touches);
  }
}

// The lift carries its own position: the finger was last at 15,20, yet the ended touch is shown at
// 30,40. It stays listed for that one frame and is gone in the next.
TEST(InputSnapshot, APressDragAndRelease) {
  run({
      {[](Input& in) { in.touchDown(0, {10, 20}); }, {"0:began@10,20"}},
      {nullptr, {"0:stationary@10,20"}},
      {[](Input& in) { in.touchMove(0, {15, 20}); }, {"0:moved@15,20"}},
      {[](Input& in) { in.touchMove(0, {15, 20}); }, {"0:stationary@15,20"}},  // a move to where it is
      {[](Input& in) { in.touchUp(0, {30, 40}); }, {"0:ended@30,40"}},
      {nullptr, {}},
  });
}

// The release is held back for a frame. Were both applied at once, game code that looks once a
// frame would miss the tap.
TEST(InputSnapshot, APressAndReleaseBetweenTwoFramesShowBothPhases) {
  run({
      {[](Input& in) {
         in.touchDown(0, {10, 10});
         in.touchUp(0, {10, 10});
       },
       {"0:began@10,10"}},
      {nullptr, {"0:ended@10,10"}},
      {nullptr, {}},
  });
}

// A finger has one entry per frame, so the new press waits until the end of the old one has been
// shown.
TEST(InputSnapshot, ALiftAndANewPressOfOneFingerTakeTwoFrames) {
  run({
      {[](Input& in) { in.touchDown(0, {1, 1}); }, {"0:began@1,1"}},
      {[](Input& in) {
         in.touchUp(0, {1, 1});
         in.touchDown(0, {5, 5});
       },
       {"0:ended@1,1"}},
      {nullptr, {"0:began@5,5"}},
  });
}

// Finger 3 comes before finger 0 because it was pressed first; the ids play no part. A cancel has
// no position of its own, so the touch keeps its last one, 4,4.
TEST(InputSnapshot, FingersAreListedInTheOrderTheyBegan) {
  run({
      {[](Input& in) { in.touchDown(3, {1, 1}); }, {"3:began@1,1"}},
      {[](Input& in) {
         in.touchDown(0, {2, 2});
         in.touchMove(3, {4, 4});
       },
       {"3:moved@4,4", "0:began@2,2"}},
      {[](Input& in) { in.touchCancel(3); }, {"3:canceled@4,4", "0:stationary@2,2"}},
      {nullptr, {"0:stationary@2,2"}},
  });
}

TEST(InputSnapshot, EventsOfUnknownFingersAreIgnored) {
  run({
      {[](Input& in) {
         in.touchMove(7, {1, 1});
         in.touchUp(7, {1, 1});
         in.touchCancel(7);
       },
       {}},
      {[](Input& in) {
         in.touchDown(1, {1, 1});
         in.touchDown(1, {9, 9});  // pressed again while down: ignored
       },
       {"1:began@1,1"}},
  });
}

// Several moves within a frame add up to one delta: from 100,100 to 130,80 is 30,-20, and the stop
// at 110,90 is not seen. In the frame of the press the delta is zero.
TEST(InputSnapshot, TheDeltaIsTheMoveSinceTheLastFrame) {
  vel::Engine e;
  auto& in = e.service<Input>();
  in.touchDown(0, {100, 100});
  e.step();
  EXPECT_EQ(in.touch(0).deltaPosition, (Vec2{0, 0}));
  in.touchMove(0, {110, 90});
  in.touchMove(0, {130, 80});
  e.step();
  EXPECT_EQ(in.touch(0).deltaPosition, (Vec2{30, -20}));
}

TEST(InputKeys, DownHeldUpJumpAndBack) {
  vel::Engine e;
  auto& in = e.service<Input>();
  in.keyDown("space");
  in.keyDown("escape");
  e.step();
  EXPECT_TRUE(in.getButtonDown("Jump"));
  EXPECT_TRUE(in.getButton("Jump"));
  EXPECT_TRUE(in.backKeyDown());
  // A button name with no key behind it answers false.
  EXPECT_FALSE(in.getButtonDown("Fire"));
  in.keyDown("space");  // a key repeat is no new press
  e.step();
  EXPECT_FALSE(in.getButtonDown("Jump"));
  EXPECT_TRUE(in.getButton("Jump"));
  EXPECT_FALSE(in.backKeyDown());
  in.keyUp("space");
  e.step();
  // The release shows for a single frame; after the next step it is gone.
  EXPECT_TRUE(in.getButtonUp("Jump"));
  EXPECT_FALSE(in.getButton("Jump"));
  e.step();
  EXPECT_FALSE(in.getButtonUp("Jump"));
}

// Three frames: the first shows the press alone, the second the release together with the text
// queued after it, and the third has no typed text, since that lasts one frame. The order of
// pushing is kept even across different kinds of events.
TEST(InputKeys, APressAndReleaseBetweenTwoFramesIsSeenDownThenUp) {
  vel::Engine e;
  auto& in = e.service<Input>();
  in.keyDown("e");
  in.keyUp("e");
  in.text("x");  // queued behind the release: waits with it
  e.step();
  EXPECT_TRUE(in.getKeyDown("e"));
  EXPECT_EQ(in.typedText(), "");
  e.step();
  EXPECT_FALSE(in.getKeyDown("e"));
  EXPECT_TRUE(in.getKeyUp("e"));
  EXPECT_EQ(in.typedText(), "x");
  e.step();
  EXPECT_EQ(in.typedText(), "");
}

}  // namespace
