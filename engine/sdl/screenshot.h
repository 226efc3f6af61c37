#pragma once
// Pictures of a frame without any display: a software renderer paints into a
// surface, which is saved as a PNG (atomically: a failed save leaves no file and
// keeps an older one as it was).
#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/result.h"
#include "engine/render/frame.h"
#include "engine/sdl/fonts.h"

struct SDL_Surface;

namespace vel {

class Scene;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Paints a frame into a new 32-bit surface of w x h pixels (letter-boxed).
Result<SurfacePtr> renderFrame(const Frame& frame, Fonts& fonts, int w = 540, int h = 960);
// A surface as PNG bytes, and back.
Result<std::string> encodePng(SDL_Surface* surface);
Result<SurfacePtr> loadPng(const std::filesystem::path& file);

// Draws the scene as it stands and saves it as a PNG at the logical size.
Status saveScreenshot(const Scene& scene, const std::filesystem::path& file);

// How far two pictures of the same size are apart.
struct ImageDifference {
  double meanAbs = 0;          // mean absolute difference per channel, 0..255
  double farFraction = 0;      // fraction of pixels with a channel off by more than 48
  bool sameSize = false;
};
ImageDifference compareImages(SDL_Surface* a, SDL_Surface* b);

}  // namespace vel
