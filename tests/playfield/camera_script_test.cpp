// Camera shake: how long it moves, where it leaves the camera, and whose draws it takes.
#include "playfield/camera_script.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/random.h"
#include "engine/core/engine.h"

namespace {

// The behaviour that starts the shakes, as the battle controller does.
struct Shaker : vel::Behaviour {};

class CameraShake : public ::testing::Test {
 protected:
  CameraShake() {
    // A fixed seed makes the shakes the same in each run. The tests that predict positions rely on
    // copies of the stream seeded here.
    vel::seedRandom(11);
    auto& camObject = engine.scene().createObject("Main Camera");
    camObject.transform().setPosition(kHome);
    cam = &camObject.addComponent<CameraScript>();
    // The shaker sits on its own object, so a test can destroy the caller or the camera and leave
    // the other in the scene.
    shaker = &engine.scene().createObject("GameManager").addComponent<Shaker>();
  }
  vel::Vec3 at() const { return cam->transform().position(); }
  // Depth counts too. A shake holds the camera at z -5 while home is -10, so a draw that lands
  // close to home's x and y still reads as displaced.
  bool displaced() const { return at() != kHome; }
  // Frames stepped until the camera is home again (0: it already is).
  int framesUntilHome(int limit = 200) {
    int n = 0;
    // The limit keeps a shake that fails to end from hanging the test. The count then returned,
    // 200, fails the caller's check for less than 100.
    while (displaced() && n < limit) {
      engine.step();
      ++n;
    }
    return n;
  }

  static constexpr vel::Vec3 kHome{1.5f, 2.0f, -10.0f};
  vel::Engine engine;
  CameraScript* cam = nullptr;
  Shaker* shaker = nullptr;
};

TEST_F(CameraShake, DurationZeroRestoresAtOnce) {
  shaker->startRoutine(cam->Shake(0, 0.2f, 0.3f));
  EXPECT_EQ(at(), kHome);
  shaker->startRoutine(cam->ShakeWide(0, 4, 5));
  EXPECT_EQ(at(), kHome);
}

TEST_F(CameraShake, TheHerosShakeMovesTheCameraInThirteenFrames) {
  shaker->startRoutine(cam->Shake(0.25f, 0.2f, 0.3f));
  // The camera has moved before any frame is stepped, so the count begins at 1. 0.25 s holds 12.5
  // frames of 0.02 s, which makes 13 moves.
  int moved = displaced() ? 1 : 0;  // the first step runs as it starts
  for (int frame = 0; frame < 30; ++frame) {
    engine.step();
    if (displaced()) ++moved;
  }
  EXPECT_EQ(moved, 13);
  EXPECT_EQ(at(), kHome);
}

TEST_F(CameraShake, EachShakeEndsWhereItBeganZIncluded) {
  struct Case {
    bool wide;
    float duration, magnitude, wide_;
  };
  // The last case, 0.01 s, is shorter than a frame and still moves the camera once. The longest, 1
  // s, takes about 50 frames, well under the limit of 100.
  const Case cases[] = {{false, 0.25f, 0.2f, 0.3f}, {true, 0.3f, 4, 5}, {false, 1.0f, 3, 3}, {true, 0.01f, 1, 1}};
  for (const auto& c : cases) {
    shaker->startRoutine(c.wide ? cam->ShakeWide(c.duration, c.magnitude, c.wide_)
                                : cam->Shake(c.duration, c.magnitude, c.wide_));
    EXPECT_EQ(at().z, -5.0f) << "shaken at depth -5";
    EXPECT_LT(framesUntilHome(), 100);
    EXPECT_EQ(at(), kHome);
  }
}

TEST_F(CameraShake, SideToSideSetsXFromTheDrawAndKeepsY) {
  // A copy, taken before the shake starts because starting already makes the first draw. Drawing
  // from the copy leaves the camera's own stream alone.
  vel::Random expected = vel::visualRandom();
  shaker->startRoutine(cam->Shake(0.1f, 0.2f, 0.3f));
  for (int frame = 0; frame < 5; ++frame) {
    const float r = expected.rangeFloat(-0.3f, 0.3f);
    // x is the scaled draw itself, not an offset from home's 1.5: with these values it stays
    // within 0.06 of zero.
    EXPECT_FLOAT_EQ(at().x, r * 0.2f) << frame;
    EXPECT_FLOAT_EQ(at().y, kHome.y) << frame;
    engine.step();
  }
  EXPECT_EQ(at(), kHome);
}

TEST_F(CameraShake, WideShakeOffsetsAddUpOnBothAxes) {
  vel::Random expected = vel::visualRandom();
  shaker->startRoutine(cam->ShakeWide(0.1f, 4, 5));
  vel::Vec3 p = kHome;
  for (int frame = 0; frame < 5; ++frame) {
    // Two draws a frame, x before y. Reversing them would swap the axes and put the prediction out
    // of step.
    const float rx = expected.rangeFloat(-5, 5);
    const float ry = expected.rangeFloat(-5, 5);
    // The offset is added to the previous frame's position, not to home, so the camera wanders
    // further than one draw could take it.
    p = {p.x + rx * 4, p.y + ry * 4, -5};
    EXPECT_FLOAT_EQ(at().x, p.x) << frame;
    EXPECT_FLOAT_EQ(at().y, p.y) << frame;
    engine.step();
  }
  EXPECT_EQ(at(), kHome);
}

TEST_F(CameraShake, OverlappingShakesEndAtHome) {
  for (bool wide : {false, true}) {
    auto start = [&] { shaker->startRoutine(wide ? cam->ShakeWide(0.25f, 4, 5) : cam->Shake(0.25f, 0.2f, 0.3f)); };
    start();
    engine.run(5);
    start();  // from a displaced camera
    // The first shake ends at frame 13 and the second, started at frame 5, at frame 18. This
    // reaches 17. The second began from a displaced camera, so it must not take its starting point
    // for home.
    engine.run(12);
    EXPECT_TRUE(displaced()) << "the second still shakes after the first has ended";
    engine.step();
    EXPECT_EQ(at(), kHome) << "wide " << wide;
  }
}

TEST_F(CameraShake, AShakeNeverChangesTheGameStream) {
  // Copies from before the shake: an untouched stream gives the same next number as its copy, a
  // used one has moved on.
  vel::Random game = vel::gameRandom();
  vel::Random visual = vel::visualRandom();
  shaker->startRoutine(cam->ShakeWide(0.25f, 4, 5));
  framesUntilHome();
  EXPECT_EQ(vel::gameRandom().next(), game.next());
  EXPECT_NE(vel::visualRandom().next(), visual.next()) << "the draws came from the visual stream";
}

TEST_F(CameraShake, AShakeStoppedWithItsCallerPutsTheCameraHome) {
  shaker->startRoutine(cam->Shake(0.25f, 0.2f, 0.3f));
  engine.run(3);
  ASSERT_TRUE(displaced());
  engine.scene().destroy(shaker->gameObject());
  // The destruction takes effect in this step, 3 frames into a shake of 13, so the camera is put
  // back by the routine being stopped and not by its running out.
  engine.step();
  EXPECT_EQ(at(), kHome);
}

TEST_F(CameraShake, TheCameraGoingAwayEndsTheShakeQuietly) {
  auto shake = shaker->startRoutine(cam->Shake(0.25f, 0.2f, 0.3f));
  engine.run(2);
  engine.scene().destroy(cam->gameObject());
  // Four frames in all, fewer than the 13 of a full shake, so the routine ended because its camera
  // went. `cam` must not be used after this.
  engine.run(2);
  EXPECT_FALSE(shaker->isRoutineRunning(shake));
}

}  // namespace
