// The built map: its layout, the scene's names, and the stage painter on the 280 images.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/screen_sprite_paths.h"
#include "engine/base/log.h"
#include "engine/render/rect_transform.h"
#include "engine/render/sprite_registry.h"
#include "tests/worldmap/world_fixture.h"
#include "worldmap/world_geometry.h"

namespace {

using worldtest::C;
using worldtest::WorldTest;

// The object must carry a RectTransform, since the lookup's result is used without a null check.
vel::Rect rectOf(vel::GameObject& o) { return o.getComponent<vel::RectTransform>()->canvasRect(); }

// Shared edges count as inside, because all four comparisons include equality; a rectangle is
// inside itself.
bool inside(const vel::Rect& inner, const vel::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() && inner.yMax() <= outer.yMax();
}

// Ordered by location: kBands[i] belongs to location i + 1, and the test indexes it that way.
const char* const kBands[] = {"mapGrassland", "mapForest",    "mapRiver", "mapDesert",
                              "mapSnow",      "mapGraveyard", "mapCave"};
// The grassland has no flag, so this list starts at location 2 and kFlags[i] stands in kBands[i +
// 1].
const char* const kFlags[] = {"forestFlag", "riverFlag", "desertFlag", "snowFlag", "graveFlag", "caveFlag"};

TEST_F(WorldTest, TheLayoutPutsEachStageInItsBandAndEachFlagWithinReach) {
  C& c = arrive();
  for (int g = 1; g <= 140; ++g) {
    // Twenty stages make a location, counted from 1: stage 20 gives 19 / 20 + 1 = 1, stage 21
    // gives 2 and stage 140 gives 7.
    const int location = (g - 1) / 20 + 1;
    EXPECT_TRUE(inside(rectOf(object("newStage1_" + std::to_string(g))), rectOf(object(kBands[location - 1])))) << g;
    EXPECT_TRUE(inside(rectOf(object("starNewStage1_" + std::to_string(g))), rectOf(object(kBands[location - 1]))))
        << g;
  }
  // Starts at the grassland's lower edge; each flag must then stand strictly higher than the one
  // before it, which proves the map order from bottom to top.
  float below = rectOf(object(kBands[0])).y;
  for (int i = 0; i < 6; ++i) {
    const float height = object(kFlags[i]).getComponent<vel::RectTransform>()->canvasPosition().y;
    EXPECT_GT(height, below) << kFlags[i];
    EXPECT_TRUE(inside(rectOf(object(kFlags[i])), rectOf(object(kBands[i + 1])))) << kFlags[i];
    below = height;
  }
  // Checked before the scrolling below, while the map is still where it opened.
  const vel::Vec2 marker = object("coorFlag").getComponent<vel::RectTransform>()->canvasPosition();
  EXPECT_TRUE(WorldGeometry::kViewport.contains(marker));

  // Scrolled from the grassland to the top of the map, every location comes into view.
  std::set<int> seen;
  // Scroll positions run from 0 downwards in steps of 50. The clamp makes the last pass land
  // exactly on kLowestScroll, so the equality test that ends the loop is sure to succeed.
  for (float y = 0;; y = std::max(y - 50, WorldGeometry::kLowestScroll)) {
    scrollTo(y);
    step();
    seen.insert(c.stageStar);
    if (y == WorldGeometry::kLowestScroll) break;
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_FLOAT_EQ(c.scrollPosition(), WorldGeometry::kLowestScroll) << "the top of the map is as far as it goes";
}

TEST_F(WorldTest, TheMapOpensOnTheGrasslandWithTheHeaderAndNoMissingName) {
  // Created before arrive(), so that it is already there when the scene loads and runs its first
  // frame.
  vel::LogCapture log;
  C& c = arrive();
  EXPECT_FLOAT_EQ(c.scrollPosition(), 0);
  EXPECT_TRUE(reaches("newStage1_1"));
  EXPECT_TRUE(shown("TextEnergy")) << "the menu header";
  for (const std::string& line : log.lines()) EXPECT_EQ(line.find("scene \"WorldScene\""), std::string::npos) << line;
  for (const auto& s : ScreenSpritePaths::worldMapSprites()) EXPECT_TRUE(vel::sprites().contains(s.path)) << s.path;
  for (const vel::SpriteRef* monster : {&c.slime, &c.mushroom, &c.fish, &c.worm, &c.seal, &c.ghost, &c.mole})
    EXPECT_NE(*monster, nullptr);
}

struct Star {
  int location, stage, stars;
};

TEST_F(WorldTest, ThePainterDrawsCirclesAndStarsFromTheStarRecord) {
  struct Expect {
    int global;
    bool open;
    int stars;  // -1: neither image painted
  };
  struct Case {
    const char* what;
    std::vector<Star> stars;
    std::vector<Expect> expect;
  };
  // Global numbers continue across locations: river 7 is 2 x 20 + 7 = 47. One star on stage 20
  // opens 21, the first of the forest, but not 22. A count of 4 has no star image, yet still opens
  // stage 48; a count of -1 leaves 48 closed.
  const Case cases[] = {
      {"a new player", {}, {{1, true, 0}, {2, false, 0}, {21, false, 0}, {140, false, 0}}},
      {"grassland 20 = 1", {{1, 20, 1}}, {{20, true, 1}, {21, true, 0}, {22, false, 0}}},
      {"grassland 19 = 3, 20 = 0", {{1, 19, 3}}, {{19, true, 3}, {20, true, 0}, {21, false, 0}}},
      {"2 stars after an empty stage", {{2, 5, 2}}, {{25, true, 2}, {24, false, 0}, {26, true, 0}}},
      {"river 7 = 4", {{3, 7, 4}}, {{47, false, -1}, {48, true, 0}}},
      {"river 7 = -1", {{3, 7, -1}}, {{47, false, -1}, {48, false, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case begins from a reset, and its stars are saved before arrive() loads the map that is
    // painted from them.
    reset();
    for (const Star& s : c.stars) setStars(s.location, s.stage, s.stars);
    arrive();
    EngineStage& p = painter();
    // Indexed by star count, so just 0 to 3 may reach it; the -1 cases leave the loop body
    // earlier.
    const vel::SpriteRef stars[] = {p.stageStar0, p.stageStar1, p.stageStar2, p.stageStar3};
    for (const Expect& e : c.expect) {
      const std::string g = std::to_string(e.global);
      if (e.stars < 0) {
        EXPECT_EQ(spriteOf("newStage1_" + g), nullptr) << g << " keeps the scene's circle";
        EXPECT_EQ(spriteOf("starNewStage1_" + g), map().blank) << g << " keeps the scene's star image";
        continue;
      }
      EXPECT_EQ(spriteOf("newStage1_" + g), e.open ? p.stageCircleEnable : p.stageCircleDisable) << g;
      EXPECT_EQ(spriteOf("starNewStage1_" + g), stars[e.stars]) << g;
    }
  }
}

// Fills star lists that do not belong to the seven world locations. If the painter took one of
// them for a location, some stage beyond the first would show as open or starred.
TEST_F(WorldTest, ThePainterReadsOnlyTheWorldListsAndPaintsEveryStageOfANewPlayer) {
  StageData record = SaveSystem::LoadStage();
  record.stage8.assign(20, 3);
  record.stage20.assign(20, 3);
  record.stageEvent1.assign(20, 3);
  record.stageEvent5.assign(20, 3);
  SaveSystem::saveRecord(record);
  arrive();
  EngineStage& p = painter();
  for (int g = 1; g <= 140; ++g) {
    const std::string n = std::to_string(g);
    EXPECT_EQ(spriteOf("newStage1_" + n), g == 1 ? p.stageCircleEnable : p.stageCircleDisable) << g;
    EXPECT_EQ(spriteOf("starNewStage1_" + n), p.stageStar0) << g;
  }
  // All 140 stages are painted by now, but the painter's location is still the one the map opened
  // on.
  EXPECT_EQ(p.location, "grassland");
}

}  // namespace
