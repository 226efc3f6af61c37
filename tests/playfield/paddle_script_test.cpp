// The paddle: the swing of the aim, following touch 0 between the edges, the release as
// the throw gesture, and control handed back after the delay, against a recording
// stand-in for the battle controller.
#include "playfield/paddle_script.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/playfield/ball_field.h"

namespace {

using PaddleField = BallField;

// The difference of two angles in degrees, whichever way round.
float angleApart(float a, float b) {
  // The remainder takes off full turns and the minimum picks the shorter way round, so 350 and 10
  // are 20 apart rather than 340, and 345.6 and -14.4 are 0 apart.
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return std::min(d, 360.0f - d);
}

// A turn is noticed only from an angle already past a limit, so the aim overshoots by part of a
// step. Frame 6 reaches 86.4, and frame 7 finds that beyond 75 and steps back to 72. On the other
// side frame 18 reaches 273.6, below 285, and frame 19 returns to 288.
TEST(Paddle, TheAimSwingsFourteenPointFourDegreesAFrameBetweenItsLimits) {
  PaddleField t;
  t.paddle->isControlable = true;
  // From straight up to the left limit, back through straight up to the right one, and up again.
  const float expected[] = {14.4f, 28.8f, 43.2f, 57.6f, 72,     86.4f,  72,     57.6f,  43.2f,  28.8f, 14.4f,
                            0,     345.6f, 331.2f, 316.8f, 302.4f, 288,    273.6f, 288,    302.4f, 316.8f};
  for (std::size_t frame = 0; frame < std::size(expected); ++frame) {
    t.engine.step();
    // Compared as angles, because the same aim may be reported as just under 360 where 0 is
    // expected, and because repeated float steps leave a small error.
    ASSERT_LT(angleApart(t.aimAngle(), expected[frame]), 1e-3f) << "frame " << frame + 1 << ": " << t.aimAngle();
  }
  // The list ends two frames after the turn at 273.6, with the aim rising again, and a rising
  // angle is "left".
  EXPECT_EQ(t.paddle->IndicatorDirrection, "left");
}

// "left" turns to "right" only between 75 and 200, and "right" turns to "left" only between 200
// and 285, with all the bounds themselves excluded. The direction matters as much as the angle:
// 300 going left or 10 going right is on its way back to straight up and must keep going.
TEST(Paddle, TheSwingTurnsAroundOnlyStrictlyInsideItsBounds) {
  PaddleField t;
  struct Case {
    float from;
    const char* direction;
    const char* directionAfter;
  };
  const Case cases[] = {
      {75, "left", "left"},     {75.01f, "left", "right"}, {199.9f, "left", "right"}, {200, "left", "left"},
      {200, "right", "right"}, {200.1f, "right", "left"}, {284.9f, "right", "left"},  {285, "right", "right"},
      {300, "left", "left"},    {10, "right", "right"},
  };
  t.paddle->isControlable = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " " + c.direction);
    // Angle and direction are both overwritten before each step, so one field can serve every case
    // without the previous swing leaking in.
    t.indicator->transform().setLocalRotation(c.from);
    t.paddle->IndicatorDirrection = c.direction;
    t.engine.step();
    EXPECT_EQ(t.paddle->IndicatorDirrection, c.directionAfter);
    // curRot keeps the angle read at the start of the frame, not the one the frame ends with.
    EXPECT_FLOAT_EQ(t.paddle->curRot, c.from);
    // The turn acts in the frame that detects it, so the step follows the new direction: 75.01
    // going left ends at 60.61, not at 89.41.
    const float step = std::string(c.directionAfter) == "left" ? 14.4f : -14.4f;
    EXPECT_LT(angleApart(t.aimAngle(), c.from + step), 1e-3f);
  }
}

// Positions are given as world x and turned into screen points by screenAt, so the expected paddle
// x can be compared with the finger directly. The edges lie at -2 and 2.
TEST(Paddle, TouchZeroMovesThePaddleBetweenItsEdgesAndItsReleaseThrows) {
  struct Case {
    const char* what;
    std::function<void(PaddleField&)> script;  // the touches, frame by frame
    float x;                                    // where the paddle ends
    bool thrown;
    bool indicatorsHidden;
  };
  const Case cases[] = {
      {"a drag follows the finger",
       [](PaddleField& t) {
         t.input.touchDown(0, t.screenAt(-1));
         t.engine.step();
         // The finger goes down at -1 and moves to 1.2, so a paddle that only read the first touch
         // position would end at -1.
         t.input.touchMove(0, t.screenAt(1.2f));
         t.engine.step();
       },
       1.2f, false, false},
      {"a finger held still keeps it there",
       [](PaddleField& t) {
         t.input.touchDown(0, t.screenAt(0.5f));
         t.engine.run(5);
       },
       0.5f, false, false},
      {"beyond the left edge it stays at the edge",
       [](PaddleField& t) {
         t.input.touchDown(0, t.screenAt(-2.6f));
         t.engine.step();
       },
       -2, false, false},
      {"beyond the right edge it stays at the edge",
       [](PaddleField& t) {
         t.input.touchDown(0, t.screenAt(2.5f));
         t.engine.step();
       },
       2, false, false},
      {"a second finger neither moves it nor throws",
       [](PaddleField& t) {
         t.input.touchDown(0, t.screenAt(0.5f));
         t.engine.step();
         t.input.touchDown(1, t.screenAt(-1.5f));
         t.engine.step();
         // Lifting finger 1 must not count as the throw gesture, even though touch 0 is still held
         // and the ball is ready.
         t.input.touchUp(1, t.screenAt(-1.5f));
         t.engine.step();
       },
       0.5f, false, false},
      {"the release throws in its frame and hides the indicators",
       [](PaddleField& t) {
         t.input.touchDown(0, t.screenAt(-0.7f));
         t.engine.step();
         t.input.touchUp(0, t.screenAt(-0.7f));
         t.engine.step();
       },
       -0.7f, true, true},
      {"a cancelled touch moves it but throws nothing",
       [](PaddleField& t) {
         t.input.touchDown(0, t.screenAt(0.8f));
         t.engine.step();
         // A cancel ends the touch without being a release, so the paddle keeps the place it had
         // and both indicators stay shown.
         t.input.touchCancel(0);
         t.engine.step();
       },
       0.8f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PaddleField t;
    t.paddle->isControlable = true;
    // Both indicators are switched on first, otherwise a release that hides them could not be told
    // from one that does nothing.
    t.indicator->setActive(true);
    t.laserIndicator->setActive(true);
    c.script(t);
    EXPECT_NEAR(t.paddleX(), c.x, 1e-4f);
    EXPECT_FLOAT_EQ(t.paddle->transform().position().y, -3.6f);
    // No frame runs after the script, so the throw has to reach the ball within the very step that
    // sees the release.
    EXPECT_EQ(t.ball->inPlay, c.thrown);
    EXPECT_EQ(t.battle->state.numberFire, c.thrown ? 1 : 0);
    EXPECT_EQ(t.indicator->activeSelf(), !c.indicatorsHidden);
    EXPECT_EQ(t.laserIndicator->activeSelf(), !c.indicatorsHidden);
  }
}

// The hiding belongs to the release itself and does not depend on a throw being possible. With the
// ball already in play the indicator goes, but no launch is requested and the fire count stays 0.
TEST(Paddle, AReleaseWhileTheBallFliesHidesTheIndicatorsAndThrowsNothing) {
  PaddleField t;
  t.paddle->isControlable = true;
  t.ball->inPlay = true;
  t.indicator->setActive(true);
  t.input.touchDown(0, t.screenAt(0));
  t.engine.step();
  t.input.touchUp(0, t.screenAt(0));
  t.engine.step();
  EXPECT_FALSE(t.indicator->activeSelf());
  EXPECT_FALSE(t.ball->touchLaunch);
  EXPECT_EQ(t.battle->state.numberFire, 0);
}

// Either condition alone must block everything. The second case leaves isControlable true, so only
// gameOver can stop the paddle there. If the script acted, the two frames would move the paddle to
// 1.5 and swing the aim to 28.8.
TEST(Paddle, WithoutControlNeitherTouchesNorTheSwingAct) {
  struct Case {
    const char* what;
    bool controllable;
    bool gameOver;
  };
  for (const Case& c : {Case{"not controllable", false, false}, Case{"the battle over", true, true}}) {
    SCOPED_TRACE(c.what);
    PaddleField t;
    t.paddle->isControlable = c.controllable;
    t.battle->state.gameOver = c.gameOver;
    t.input.touchDown(0, t.screenAt(1.5f));
    t.engine.step();
    t.input.touchUp(0, t.screenAt(1.5f));
    t.engine.step();
    EXPECT_FLOAT_EQ(t.paddleX(), 0);
    EXPECT_FLOAT_EQ(t.aimAngle(), 0);
    EXPECT_FALSE(t.ball->touchLaunch);
    EXPECT_EQ(t.battle->state.numberFire, 0);
  }
}

// The delay ends with a decision on frame 15. If play is stopped by then, control is given up for
// good, and enabling play again later does not bring it back. A pause is the exception: the
// request outlives it and is granted once play resumes.
TEST(Paddle, ControlComesBackOnTheFifteenthFrameOnlyIfPlayStillRuns) {
  struct Case {
    const char* what;
    std::function<void(PaddleField&)> meanwhile;  // after 5 frames
    bool controllableAt15;
    std::function<void(PaddleField&)> later;  // then, for 10 more frames
    bool controllableAtEnd;
  };
  auto nothing = [](PaddleField&) {};
  const Case cases[] = {
      {"play runs", nothing, true, nothing, true},
      {"a level clear in between",
       [](PaddleField& t) { t.battle->state.gameEnable = false; }, false,
       [](PaddleField& t) { t.battle->state.gameEnable = true; }, false},
      {"the battle's end in between", [](PaddleField& t) { t.battle->state.gameOver = true; }, false, nothing, false},
      {"a pause in between, resumed later",
       [](PaddleField& t) {
         t.battle->state.gameEnable = false;
         // isPause is all that separates this case from the level clear above, since gameEnable is
         // false in both.
         t.ball->isPause = true;
       },
       false,
       [](PaddleField& t) {
         t.battle->state.gameEnable = true;
         t.ball->isPause = false;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PaddleField t;
    t.indicator->setActive(false);
    t.paddle->setControllableIndicatorWithDelay();
    t.engine.run(5);
    c.meanwhile(t);
    // Frames 6 to 14 follow the five already run, so the single step after this loop is the
    // fifteenth.
    for (int frame = 6; frame < 15; ++frame) {
      t.engine.step();
      ASSERT_FALSE(t.paddle->isControlable) << "after " << frame << " frames";
    }
    t.engine.step();
    EXPECT_EQ(t.paddle->isControlable, c.controllableAt15);
    EXPECT_EQ(t.indicator->activeSelf(), c.controllableAt15);
    c.later(t);
    // Ten frames are enough for the paused request to be granted, and they would also expose a
    // late grant in the cases that must stay without control.
    t.engine.run(10);
    EXPECT_EQ(t.paddle->isControlable, c.controllableAtEnd);
    EXPECT_EQ(t.indicator->activeSelf(), c.controllableAtEnd);
  }
}

TEST(Paddle, TheThrowButtonAsksTheBallOnlyWhilePlayRuns) {
  for (bool playing : {true, false}) {
    PaddleField t;
    t.battle->state.gameEnable = playing;
    // No step follows, so the request has to be set on the ball by the call itself.
    t.paddle->clickChangeDirrection();
    EXPECT_EQ(t.ball->touchLaunch, playing);
  }
}

}  // namespace
