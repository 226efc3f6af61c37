/*
 * Opens one font file at whatever pixel sizes are asked for, and measures text at a single fixed
 * size that width() and lineHeight() scale. open() comes first, since it starts SDL_ttf and takes
 * the line factor; at() then serves drawing and measuring from one cache of open fonts.
 */
#include "engine/sdl/fonts.h"

#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <cstdlib>

namespace vel {

std::filesystem::path defaultFontPath() {
  if (const char* env = std::getenv("VELLICOR_FONT"); env && *env) return env;
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

namespace {
// Metrics are taken at this size and scaled, so that a text breaks the same way in
// a window of any size.
constexpr int kMeasureSize = 32;
}  // namespace

Result<std::unique_ptr<Fonts>> Fonts::open(std::filesystem::path file) {
  if (!TTF_WasInit() && TTF_Init() != 0) return Error{std::string("cannot start the font library: ") + TTF_GetError()};
  std::unique_ptr<Fonts> f(new Fonts(std::move(file)));
  TTF_Font* probe = f->at(kMeasureSize);
  if (!probe)
    return Error{"cannot read the font " + f->file_.string() + ": " + TTF_GetError() +
                 " (install fonts-dejavu-core or set VELLICOR_FONT)"};
  f->lineFactor_ = static_cast<float>(TTF_FontLineSkip(probe)) / kMeasureSize;
  return f;
}

Fonts::~Fonts() {
  for (auto& [size, font] : fonts_)
    if (font) TTF_CloseFont(font);
}

TTF_Font* Fonts::at(int pixels) {
  pixels = std::max(1, pixels);
  auto it = fonts_.find(pixels);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(file_.c_str(), pixels);
  // A failed open is stored as null too, so a bad size is not tried again and the destructor has
  // to check for null.
  fonts_[pixels] = f;
  return f;
}

float Fonts::width(std::string_view utf8, float size) const {
  if (utf8.empty()) return 0;
  auto it = widths_.find(utf8);
  int w = 0;
  if (it != widths_.end()) {
    w = it->second;
  } else {
    TTF_Font* f = const_cast<Fonts*>(this)->at(kMeasureSize);
    int h = 0;
    const std::string text(utf8);
    if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) w = 0;
    // Past 20000 texts the whole cache is dropped; w is already a copy, so the clear cannot touch
    // it.
    if (widths_.size() > 20000) widths_.clear();
    widths_.emplace(text, w);
  }
  // A text 64 wide at size 32 counts as 32 wide at size 16.
  return static_cast<float>(w) * size / kMeasureSize;
}

float Fonts::lineHeight(float size) const { return size * lineFactor_; }

}  // namespace vel
