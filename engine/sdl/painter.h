#pragma once
// Paints a frame with an SDL renderer (the window's, or a software one on a
// surface for screenshots). Everything is generated: sprites are drawn as their
// stand-ins (a shape by the sprite's kind, its colour, its label), texts with the
// interface font.
#include <map>
#include <string>
#include <vector>

#include "engine/render/frame.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/letterbox.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace vel {

class Painter {
 public:
  Painter(SDL_Renderer* renderer, Fonts& fonts) : r_(renderer), fonts_(fonts) {}
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Paints into the renderer's whole output (outW x outH pixels), letter-boxed.
  void paint(const Frame& frame, int outW, int outH);

 private:
  struct Cached {
    SDL_Texture* texture;
    int w, h;
    std::uint64_t used;
  };
  void item(const DrawItem& d);
  void shape(const std::vector<Vec2>& unit, const DrawItem& d, Colour c);
  void outline(const std::vector<Vec2>& unit, const DrawItem& d, Colour c);
  std::vector<Vec2> place(const std::vector<Vec2>& unit, const DrawItem& d) const;
  void text(const std::string& s, float pixels, Vec2 topLeft, Colour c);
  void label(const DrawItem& d, Colour fill);
  void clipTo(const std::optional<Rect>& clip);
  const Cached* textTexture(const std::string& s, int pixels);
  void evict();

  SDL_Renderer* r_;
  Fonts& fonts_;
  Letterbox box_;
  int outW_ = 0, outH_ = 0;
  std::uint64_t frame_ = 0;
  std::map<std::pair<std::string, int>, Cached> texts_;
};

}  // namespace vel
