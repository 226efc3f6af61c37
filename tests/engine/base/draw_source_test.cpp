/*
 * Checks that scripted draws replay a fixed list under strict range rules, and that the game's
 * draws come from the seeded game stream.
 */
#include "engine/base/draw_source.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptedDraws, HandsOutTheListInOrderAndKeepsTheRangesAsked) {
  vel::ScriptedDraws draws({3, 0, 50});
  EXPECT_EQ(draws.range(0, 6), 3);
  EXPECT_EQ(draws.range(0, 1), 0);
  EXPECT_EQ(draws.unused(), 1u);
  EXPECT_EQ(draws.range(1, 101), 50);
  EXPECT_EQ(draws.unused(), 0u);
  // The ranges are recorded as asked, with the upper end exclusive.
  EXPECT_EQ(draws.ranges(), (std::vector<std::pair<int, int>>{{0, 6}, {0, 1}, {1, 101}}));
}

TEST(ScriptedDraws, AnExtraDrawOrAValueOutsideTheRangeAskedFails) {
  struct Case {
    const char* what;
    std::vector<int> script;
    int min, max;
  } cases[] = {
      {"no value left", {}, 0, 6},
      {"the upper end is outside a half-open range", {6}, 0, 6},
      {"below the range", {0}, 1, 101},
      {"an empty range answers only its lower end", {4}, 3, 3},
  };
  for (const auto& c : cases) {
    vel::ScriptedDraws draws(c.script);
    // A new script per case, so one failed draw can't affect the next.
    EXPECT_THROW(draws.range(c.min, c.max), vel::ScriptedDraws::ScriptError) << c.what;
  }
  vel::ScriptedDraws empty({3});
  EXPECT_EQ(empty.range(3, 3), 3);
}

TEST(GameDraws, DrawFromTheGameStream) {
  // Seeding again restarts the stream, so both ways of drawing must give the same first number.
  vel::seedRandom(7);
  const int first = vel::gameRandom().range(0, 1000);
  vel::seedRandom(7);
  EXPECT_EQ(vel::gameDraws().range(0, 1000), first);
}

}  // namespace
