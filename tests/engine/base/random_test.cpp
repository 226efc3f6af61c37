/*
 * Pins the random generator: exact draws for fixed seeds, the bounds of integer and float ranges,
 * and the separation of the global game and visual streams. Integer ranges leave out their upper
 * end, while float ranges can return it. The seeds are fixed, so even the checks that rest on many
 * draws give the same result on each run. Tests on the global streams must call seedRandom()
 * first, because earlier draws move them on.
 */
#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <set>
#include <vector>

namespace {

// The generator is pinned: a seed must give these draws on every machine, or
// recorded runs (--seed) stop reproducing.
TEST(RandomTest, SeedGivesPinnedSequence) {
  vel::Random raw(0);
  const std::array<uint64_t, 4> expected = {0x99ec5f36cb75f2b4ull, 0xbf6e1f784956452aull,
                                            0x1a5f849d4933e6e0ull, 0x6aa594f1262d2d2cull};
  for (uint64_t e : expected) EXPECT_EQ(raw.next(), e);

  vel::Random game(42);
  const std::array<int, 10> draws = {9, 38, 69, 93, 100, 77, 72, 86, 77, 59};
  // The upper end is left out, so 101 gives draws from 1 to 100; the fifth draw is the top value.
  for (int e : draws) EXPECT_EQ(game.range(1, 101), e);
}

TEST(RandomTest, HalfOpenRangeYieldsEveryValueAndNothingElse) {
  struct Case {
    int min, max;
  };
  const Case cases[] = {{1, 101}, {0, 2}, {-5, 5}, {0, 1}, {-3, -1}, {1, 4}};
  vel::Random r(12345);
  for (const Case& c : cases) {
    std::set<int> seen;
    // The widest case has 100 values, so 20000 draws give about 200 for each and leave practically
    // no chance of missing one.
    for (int i = 0; i < 20000; ++i) {
      const int v = r.range(c.min, c.max);
      ASSERT_GE(v, c.min) << c.min << ".." << c.max;
      ASSERT_LT(v, c.max) << c.min << ".." << c.max;
      seen.insert(v);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << c.min << ".." << c.max;
  }
}

TEST(RandomTest, EmptyOrReversedRangeReturnsMin) {
  struct Case {
    int min, max;
  };
  const Case cases[] = {{5, 5}, {5, 4}, {0, -100}, {INT_MAX, INT_MIN}};
  vel::Random r(3);
  for (const Case& c : cases) EXPECT_EQ(r.range(c.min, c.max), c.min) << c.min << ".." << c.max;
}

TEST(RandomTest, WidestRangeStaysInBoundsOnBothSigns) {
  vel::Random r(99);
  bool negative = false, positive = false;
  for (int i = 0; i < 1000; ++i) {
    // The width here is 4294967295, which doesn't fit in an int; worked out in int, the
    // subtraction would overflow.
    const int v = r.range(INT_MIN, INT_MAX);
    EXPECT_LT(v, INT_MAX);
    negative |= v < 0;
    positive |= v > 0;
  }
  EXPECT_TRUE(negative);
  EXPECT_TRUE(positive);
}

TEST(RandomTest, FloatRangeStaysWithinBothEnds) {
  struct Case {
    float min, max;
  };
  // In the case of ±3.4e38 the width is 6.8e38, beyond the largest float, so a plain max - min
  // would be infinite. The isfinite() check guards against that.
  const Case cases[] = {{0.f, 1.f}, {-1.f, 1.f}, {0.5f, 0.75f}, {-1e30f, 1e30f}, {-3.4e38f, 3.4e38f}, {100.f, 100.001f}};
  vel::Random r(7);
  for (const Case& c : cases) {
    for (int i = 0; i < 20000; ++i) {
      const float v = r.rangeFloat(c.min, c.max);
      ASSERT_TRUE(std::isfinite(v));
      ASSERT_GE(v, c.min) << c.min << ".." << c.max;
      ASSERT_LE(v, c.max) << c.min << ".." << c.max;
    }
  }
}

TEST(RandomTest, FloatRangeReachesBothEnds) {
  // Two neighbouring floats: every draw is one end or the other, and both must come up.
  const float lo = 1.0f;
  const float hi = std::nextafter(1.0f, 2.0f);
  vel::Random r(11);
  bool sawLo = false, sawHi = false;
  for (int i = 0; i < 200; ++i) {
    const float v = r.rangeFloat(lo, hi);
    ASSERT_TRUE(v == lo || v == hi);
    sawLo |= v == lo;
    sawHi |= v == hi;
  }
  EXPECT_TRUE(sawLo);
  EXPECT_TRUE(sawHi);
}

TEST(RandomTest, FloatRangeOfEqualOrReversedEndsReturnsMin) {
  vel::Random r(1);
  EXPECT_EQ(r.rangeFloat(2.5f, 2.5f), 2.5f);
  EXPECT_EQ(r.rangeFloat(3.f, 1.f), 3.f);
}

// Takes its draws from the shared game stream and moves it on, so callers seed right before it to
// get a known sequence.
std::vector<int> gameDraws(int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(vel::gameRandom().range(0, 1000));
  return out;
}

TEST(RandomTest, SameSeedSameSequence) {
  vel::seedRandom(2024);
  const auto first = gameDraws(100);
  vel::seedRandom(2024);
  EXPECT_EQ(gameDraws(100), first);
  vel::seedRandom(2025);
  EXPECT_NE(gameDraws(100), first);
}

TEST(RandomTest, VisualDrawsNeverChangeGameDraws) {
  vel::seedRandom(77);
  const auto plain = gameDraws(100);

  vel::seedRandom(77);
  std::vector<int> interleaved;
  for (int i = 0; i < 100; ++i) {
    // Makes 0 to 4 rounds of visual draws before each game draw. If the streams shared state, the
    // game sequence would shift from the second draw on.
    for (int k = 0; k < i % 5; ++k) {
      (void)vel::visualRandom().range(0, 1000);
      (void)vel::visualRandom().rangeFloat(0.f, 1.f);
    }
    interleaved.push_back(vel::gameRandom().range(0, 1000));
  }
  EXPECT_EQ(interleaved, plain);

  // The two streams are not copies of each other.
  vel::seedRandom(77);
  std::vector<int> visual;
  for (int i = 0; i < 100; ++i) visual.push_back(vel::visualRandom().range(0, 1000));
  EXPECT_NE(visual, plain);
}

}  // namespace
