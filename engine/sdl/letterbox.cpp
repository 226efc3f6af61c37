/*
 * Takes the smaller of the two window-to-screen ratios: a 1080 x 1080 window gives scale 1.125,
 * offsetX 236.25 and offsetY 0.
 */
#include "engine/sdl/letterbox.h"

#include <algorithm>

namespace vel {

Letterbox Letterbox::fit(int w, int h) {
  Letterbox b;
  // An empty window keeps scale 1, so toLogical() still has a non-zero divisor.
  if (w <= 0 || h <= 0) return b;
  b.scale = std::min(static_cast<float>(w) / kScreenWidth, static_cast<float>(h) / kScreenHeight);
  b.offsetX = (static_cast<float>(w) - kScreenWidth * b.scale) / 2;
  b.offsetY = (static_cast<float>(h) - kScreenHeight * b.scale) / 2;
  return b;
}

}  // namespace vel
