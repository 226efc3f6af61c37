#pragma once
// Fits the logical 540 x 960 screen into a window of any size: scaled to the
// largest size that fits, centred, with bars on the two other sides. Window pixels
// have y growing downward; logical units y upward.
#include "engine/core/math.h"
#include "engine/render/screen.h"

namespace vel {

struct Letterbox {
  float scale = 1;
  float offsetX = 0, offsetY = 0;  // window pixels of the logical screen's top left corner

  static Letterbox fit(int windowWidth, int windowHeight);
  Vec2 toWindow(Vec2 logical) const {
    return {offsetX + logical.x * scale, offsetY + (kScreenHeight - logical.y) * scale};
  }
  Vec2 toLogical(Vec2 window) const {
    return {(window.x - offsetX) / scale, kScreenHeight - (window.y - offsetY) / scale};
  }
};

}  // namespace vel
