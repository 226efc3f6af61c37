/*
 * Paints a frame into memory, turns it into PNG bytes and compares pictures pixel by pixel.
 * saveScreenshot() chains the steps: open the fonts, build the frame, render, encode, write,
 * stopping at the first error. Surfaces travel in SurfacePtr, which frees them on each return
 * path, and they are kept in RGBA32 so that rendered and loaded pictures can be compared byte for
 * byte.
 */
#include "engine/sdl/screenshot.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>

#include "engine/base/files.h"
#include "engine/sdl/painter.h"

namespace vel {

void SurfaceFree::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

Result<SurfacePtr> renderFrame(const Frame& frame, Fonts& fonts, int w, int h) {
  SurfacePtr surf(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surf) return Error{std::string("cannot make a picture: ") + SDL_GetError()};
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf.get());
  if (!r) return Error{std::string("cannot start the software renderer: ") + SDL_GetError()};
  {
    // The inner scope ends the painter, and with it its textures, before the renderer they belong
    // to is destroyed.
    Painter p(r, fonts);
    p.paint(frame, w, h);
    // SDL queues draw calls; presenting makes sure they have reached the surface before it is
    // returned.
    SDL_RenderPresent(r);
  }
  SDL_DestroyRenderer(r);
  return surf;
}

namespace {

// An SDL stream that appends what is written to a string.
Sint64 sizeOf(SDL_RWops*) { return -1; }
// The stream can only be written, so size and seek report failure and read reports no data.
Sint64 seekNone(SDL_RWops*, Sint64, int) { return -1; }
size_t readNone(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t appendTo(SDL_RWops* ctx, const void* ptr, size_t size, size_t num) {
  auto* out = static_cast<std::string*>(ctx->hidden.unknown.data1);
  out->append(static_cast<const char*>(ptr), size * num);
  // SDL expects the number of objects written, not bytes.
  return num;
}
int closeStream(SDL_RWops* ctx) {
  // Frees only the stream; the string it appends to belongs to encodePng().
  SDL_FreeRW(ctx);
  return 0;
}

}  // namespace

Result<std::string> encodePng(SDL_Surface* surface) {
  std::string bytes;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return Error{std::string("cannot encode the picture: ") + SDL_GetError()};
  rw->size = sizeOf;
  rw->seek = seekNone;
  rw->read = readNone;
  rw->write = appendTo;
  rw->close = closeStream;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &bytes;
  // The final 1 hands the stream over to be closed by the call, so neither path below frees it.
  if (IMG_SavePNG_RW(surface, rw, 1) != 0) return Error{std::string("cannot encode the picture: ") + IMG_GetError()};
  return bytes;
}

Result<SurfacePtr> loadPng(const std::filesystem::path& file) {
  SurfacePtr raw(IMG_Load(file.c_str()));
  if (!raw) return Error{"cannot read the picture " + file.string() + ": " + IMG_GetError()};
  SurfacePtr s(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!s) return Error{"cannot convert the picture " + file.string() + ": " + SDL_GetError()};
  return s;
}

Status saveScreenshot(const Scene& scene, const std::filesystem::path& file) {
  auto fonts = Fonts::open();
  if (!fonts) return fonts.error();
  // The same fonts lay out the frame and draw it, so line breaks and glyphs agree.
  const Frame frame = buildFrame(scene, **fonts);
  auto surf = renderFrame(frame, **fonts);
  if (!surf) return surf.error();
  auto png = encodePng(surf->get());
  if (!png) return png.error();
  if (Status st = writeFileAtomic(file, *png); !st)
    return Error{"cannot save the screenshot: " + st.error().message};
  return {};
}

ImageDifference compareImages(SDL_Surface* a, SDL_Surface* b) {
  ImageDifference d;
  // A null, a differing size or another pixel format returns sameSize false with both measures at
  // 0, so test sameSize before trusting a zero difference.
  if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != SDL_PIXELFORMAT_RGBA32 ||
      b->format->format != SDL_PIXELFORMAT_RGBA32)
    return d;
  d.sameSize = true;
  double sum = 0;
  long far = 0;
  for (int y = 0; y < a->h; ++y) {
    // Rows are found by pitch, which may be larger than 4 bytes times the width.
    const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w; ++x) {
      int worst = 0;
      for (int c = 0; c < 4; ++c) {
        const int diff = std::abs(pa[x * 4 + c] - pb[x * 4 + c]);
        sum += diff;
        worst = std::max(worst, diff);
      }
      // A pixel counts once, by its worst channel. In a 10 x 10 picture, one channel off by 60
      // gives meanAbs 0.15 and farFraction 0.01.
      if (worst > 48) ++far;
    }
  }
  const double pixels = static_cast<double>(a->w) * a->h;
  d.meanAbs = sum / (pixels * 4);
  d.farFraction = static_cast<double>(far) / pixels;
  return d;
}

}  // namespace vel
