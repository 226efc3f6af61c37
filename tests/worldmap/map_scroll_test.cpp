// The scrolled map: the location in view with its name and star total, and the scroll
// restore that brings back where the last battle began.
#include <gtest/gtest.h>

#include <string>

#include "tests/worldmap/world_fixture.h"
#include "worldmap/world_geometry.h"

namespace {

using worldtest::C;
using worldtest::WorldTest;
namespace geo = WorldGeometry;

// The scroll position at which a location's flag lies exactly at the marker's height.
float flagAtMarker(int location) { return geo::kMarkerHeight - geo::flagHeight(location); }

// The scroll moves the flags, and the highest one strictly below the marker wins. With flag 2
// exactly at the marker (offset 0) the map is still in location 1; half a unit lower it is in
// location 2.
TEST_F(WorldTest, TheLocationInViewIsTheHighestWhoseFlagLiesStrictlyBelowTheMarker) {
  C& c = arrive();
  EXPECT_EQ(c.stageStar, 1) << "the first frame writes location 1";
  EXPECT_EQ(textOf("currentLocation"), "Bouncing Grass");
  // 60 is twenty stages of three stars each.
  EXPECT_EQ(textOf("currentStarLocation"), "0/60");
  struct Case {
    int flag;
    float offset;  // > 0: the flag above the marker
    int inView;
  };
  // The last row goes back from location 7 to 3, so the search has to work in both directions.
  const Case cases[] = {{2, 0, 1},     {2, 0.5f, 1},  {2, -0.5f, 2}, {5, 0, 4},
                        {5, -0.5f, 5}, {7, 0.5f, 6},  {7, -0.5f, 7}, {3, -0.5f, 3}};
  for (const Case& k : cases) {
    scrollTo(flagAtMarker(k.flag) + k.offset);
    step();
    EXPECT_EQ(c.stageStar, k.inView) << "flag " << k.flag << " offset " << k.offset;
    EXPECT_EQ(textOf("currentLocation"), std::string(LocationTable::row(k.inView)->displayName));
  }
}

TEST_F(WorldTest, TheStarTotalIsTheSumOfTheLocationsOwnList) {
  // Ten threes, two twos and three ones: 30 + 4 + 3 = 37.
  const int grassland[] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 1, 1, 1, 0, 0, 0, 0, 0};  // 37
  for (int s = 1; s <= 20; ++s) {
    setStars(1, s, grassland[s - 1]);
    setStars(2, s, 3);
  }
  // A star total that ran on into the next location's list would show 63 for the forest.
  setStars(3, 1, 3);
  C& c = arrive();
  EXPECT_EQ(textOf("currentStarLocation"), "37/60");
  scrollTo(flagAtMarker(2) - 10);
  step();
  EXPECT_EQ(textOf("currentLocation"), "Bush Forest");
  EXPECT_EQ(textOf("currentStarLocation"), "60/60");
  // The saved sum is now 57, but the text keeps 60.
  setStars(2, 1, 0);
  step();
  EXPECT_EQ(textOf("currentStarLocation"), "60/60") << "rewritten only when the location in view changes";
  // The number is stored even though no location has it.
  c.setLocationStarInfo(9);
  EXPECT_EQ(c.stageStar, 9);
  EXPECT_EQ(textOf("currentLocation"), "Bush Forest") << "an index outside 1..7 keeps the texts";
}

class ScrollRestore : public WorldTest {
 public:
  // Arrives with the restore's three conditions as given; the map is put at `at` before
  // the restore looks at it, 0.2 s after the start.
  C& arriveWith(int32_t lastPos, std::string_view location, int step, float at = 0) {
    setPrefInt(PrefKey::lastPosYWorld, lastPos);
    setPrefText(PrefKey::selLocation, location);
    // arrive() rather than arriveSettled(): the scroll has to be placed before the restore reads
    // it.
    C& c = arrive("battle", step);
    scrollTo(at);
    return c;
  }
};

TEST_F(ScrollRestore, DoesNotRunForZeroForTheGrasslandOrBeforeStepFive) {
  struct Case {
    int32_t lastPos;
    const char* location;
    int step;
  };
  // Each row breaks one of the three conditions and meets the other two.
  for (const Case k : {Case{0, "forest", 5}, Case{-1500, "grassland", 5}, Case{-1500, "forest", 4}}) {
    SCOPED_TRACE(std::to_string(k.lastPos) + " " + k.location + " " + std::to_string(k.step));
    reset();
    C& c = arriveWith(k.lastPos, k.location, k.step);
    // Well past the 0.2 s at which a restore would have begun.
    runTo(1);
    EXPECT_FALSE(c.isSetScroll);
    EXPECT_FLOAT_EQ(c.scrollPosition(), 0);
  }
}

TEST_F(ScrollRestore, MovesFiveHundredAFrameAndStopsAtOrPastTheTarget) {
  struct Case {
    const char* what;
    int32_t target;
    float from;
    const char* direction;
    float end;
  };
  // The restore takes whole steps and doesn't correct an overshoot. From 0 to -1200 it visits
  // -500, -1000 and -1500; from -3000 it visits -2500, -2000, -1500 and -1000. The last two
  // targets can't be reached, so there the end of the map has to stop it.
  const Case cases[] = {
      {"down from the grassland", -1200, 0, "down", -1500},
      {"down, landing on it", -1000, 0, "down", -1000},
      {"up from higher on the map", -1200, -3000, "up", -1000},
      {"exactly there: down, and no move", -700, -700, "down", -700},
      {"beyond the top of the map: its end", -1000000, 0, "down", geo::kLowestScroll},
      {"beyond the bottom: its end", 1000000, -600, "up", 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    reset();
    C& c = arriveWith(k.target, "forest", 5, k.from);
    // At this moment the direction is chosen but nothing has moved yet.
    runTo(0.2);
    EXPECT_TRUE(c.isSetScroll);
    EXPECT_EQ(c.scrollDirection, k.direction);
    EXPECT_FLOAT_EQ(c.scrollPosition(), k.from);
    float last = k.from;
    // The frame limit turns a restore that never ends into a failed check, not a hanging test.
    for (int frame = 0; frame < 20 && c.isSetScroll; ++frame) {
      step();
      // At most, not exactly: the end of the map shortens a step, as from -100 to 0 in the last
      // row.
      EXPECT_LE(std::abs(c.scrollPosition() - last), C::kScrollRestoreStep);
      last = c.scrollPosition();
    }
    EXPECT_FALSE(c.isSetScroll) << "it stops";
    EXPECT_FLOAT_EQ(c.scrollPosition(), k.end);
    runFor(0.5);
    EXPECT_FLOAT_EQ(c.scrollPosition(), k.end) << "and stays stopped";
  }
}

TEST_F(ScrollRestore, BringsTheForestBackIntoViewAfterAForestBattle) {
  // The target lies 300 past the point where flag 2 meets the marker, and the overshoot adds less
  // than 500 to that. The flag therefore ends strictly below the marker.
  C& c = arriveWith(static_cast<int32_t>(flagAtMarker(2) - 300), "forest", 5);
  runTo(1);
  EXPECT_EQ(c.stageStar, 2);
  EXPECT_EQ(textOf("currentLocation"), "Bush Forest");
}

}  // namespace
