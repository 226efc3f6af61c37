// The direction helpers: signed angles and normalising.
#include <gtest/gtest.h>

#include "engine/physics/vector_helpers.h"

namespace {

using vel::Vec2;

TEST(SignedAngle, CounterClockwiseIsPositiveWithinPlusMinus180) {
  struct Row {
    Vec2 from, to;
    float degrees;
  };
  // Each row turns `from` onto `to`: up to left, (0, 1) to (-1, 0), is +90, and up to right is
  // -90. The -0.0f keeps its sign although it equals 0, and a function such as atan2 answers -180
  // for it where this row wants +180.
  const Row rows[] = {
      {{0, 1}, {0, 1}, 0},       {{0, 1}, {-1, 0}, 90},     {{0, 1}, {1, 0}, -90},
      {{0, 1}, {-1, 1}, 45},     {{0, 1}, {1, -1}, -135},   {{0, 1}, {0, -1}, 180},
      {{1, 0}, {-1, -0.0f}, 180},  // opposite: always +180, never -180
      {{0, 3}, {-2, 2}, 45},     // lengths do not matter
      {{0, 0}, {1, 0}, 0},       {{1, 0}, {0, 0}, 0},       // a zero vector has no angle
  };
  for (const Row& r : rows)
    EXPECT_NEAR(vel::signedAngle(r.from, r.to), r.degrees, 1e-4f)
        << "(" << r.from.x << "," << r.from.y << ") to (" << r.to.x << "," << r.to.y << ")";
}

TEST(SignedAngle, TurningByItGivesTheTarget) {
  const Vec2 up{0, 1};
  for (Vec2 v : {Vec2{0.3f, 0.9f}, Vec2{-4, -1}, Vec2{2, -7}}) {
    // `up` has length 1, so the turned vector is a unit vector and needs v's length to land on v.
    const Vec2 back = vel::rotateDegrees(up, vel::signedAngle(up, v)) * v.length();
    EXPECT_NEAR(back.x, v.x, 1e-4f);
    EXPECT_NEAR(back.y, v.y, 1e-4f);
  }
}

TEST(NormalizedOrZero, UnitLengthAndZeroStaysZero) {
  EXPECT_EQ(vel::normalizedOrZero({0, 0}), Vec2(0, 0));
  // About 1.4e-7 long, this counts as zero and is not blown up to unit length.
  EXPECT_EQ(vel::normalizedOrZero({1e-7f, -1e-7f}), Vec2(0, 0));
  EXPECT_EQ(vel::normalizedOrZero({0, -2}), Vec2(0, -1));
  const Vec2 n = vel::normalizedOrZero({3, 4});
  EXPECT_FLOAT_EQ(n.x, 0.6f);
  EXPECT_FLOAT_EQ(n.y, 0.8f);
}

}  // namespace
