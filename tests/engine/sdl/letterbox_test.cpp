// The logical portrait screen fitted into windows of other shapes.
#include <gtest/gtest.h>

#include "engine/sdl/letterbox.h"

namespace {

struct FitCase {
  int w, h;
  float scale, offsetX, offsetY;
};

TEST(Letterbox, FitsCentredWithBarsOnTheLongSides) {
  const FitCase cases[] = {
      {540, 960, 1, 0, 0},
      {1080, 1920, 2, 0, 0},
      {1000, 960, 1, 230, 0},    // wide: bars left and right
      {540, 1200, 1, 0, 120},    // tall: bars above and below
      {270, 960, 0.5f, 0, 240},  // narrow: scaled down
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const auto b = vel::Letterbox::fit(c.w, c.h);
    EXPECT_FLOAT_EQ(b.scale, c.scale);
    EXPECT_FLOAT_EQ(b.offsetX, c.offsetX);
    EXPECT_FLOAT_EQ(b.offsetY, c.offsetY);
    // The logical top left corner is the window's first pixel of the picture, and back.
    const vel::Vec2 tl = b.toWindow({0, vel::kScreenHeight});
    EXPECT_FLOAT_EQ(tl.x, c.offsetX);
    EXPECT_FLOAT_EQ(tl.y, c.offsetY);
    const vel::Vec2 p = b.toLogical(b.toWindow({123, 456}));
    EXPECT_NEAR(p.x, 123, 1e-3);
    EXPECT_NEAR(p.y, 456, 1e-3);
  }
}

TEST(Letterbox, AWindowOfNoSizeKeepsAUsableMapping) {
  const auto b = vel::Letterbox::fit(0, 0);
  EXPECT_GT(b.scale, 0);
}

}  // namespace
