/*
 * Turns a frame's draw items into SDL geometry, lines and text textures. paint() fixes the
 * letterbox for the frame, clears, fills the background and hands the items in order to item(),
 * which sets the clip and picks the shapes. Shapes are unit outlines that place() maps to window
 * pixels; texts come from a texture cache stamped with the frame counter. Eviction runs last, once
 * no cached texture is in use.
 */
#include "engine/sdl/painter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace vel {

namespace {

SDL_Color toSdl(Colour c) { return {Colour::toByte(c.r), Colour::toByte(c.g), Colour::toByte(c.b), Colour::toByte(c.a)}; }

Colour ofSprite(const Sprite& s) { return Colour::bytes(s.colour.r, s.colour.g, s.colour.b); }

Colour darker(Colour c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Outlines of the stand-in shapes in a unit box (-0.5 .. 0.5 each way, y up).
std::vector<Vec2> circle(Vec2 centre, float radius, int n = 28) {
  std::vector<Vec2> p;
  for (int i = 0; i < n; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    p.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  // The first point is not repeated at the end: shape() needs no closing point and outline() adds
  // its own.
  return p;
}
const std::vector<Vec2> kBox{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
const std::vector<Vec2> kDiamond{{0, -0.5f}, {0.4f, 0}, {0, 0.5f}, {-0.4f, 0}};
const std::vector<Vec2> kShield{{-0.45f, 0.45f}, {-0.45f, 0.05f}, {0, -0.5f}, {0.45f, 0.05f}, {0.45f, 0.45f}};
// The torso stops at y 0.08, exactly where the head drawn in item() begins (centre 0.28, radius
// 0.2).
const std::vector<Vec2> kTorso{{-0.32f, -0.5f}, {0.32f, -0.5f}, {0.22f, 0.08f}, {-0.22f, 0.08f}};

}  // namespace

// The textures belong to the renderer, so the painter has to be destroyed before it.
Painter::~Painter() {
  for (auto& [key, c] : texts_) SDL_DestroyTexture(c.texture);
}

// Scales and flips in the item's own axes, then rotates, then moves to the centre; rotating first
// would skew a box that is not square. With size 100 x 40 and flipX, the corner (0.5, -0.5)
// becomes (-50, -20) before rotation. The turn to y downward happens only in toWindow().
std::vector<Vec2> Painter::place(const std::vector<Vec2>& unit, const DrawItem& d) const {
  std::vector<Vec2> out;
  out.reserve(unit.size());
  for (Vec2 p : unit) {
    Vec2 q{p.x * d.size.x * (d.flipX ? -1.0f : 1.0f), p.y * d.size.y * (d.flipY ? -1.0f : 1.0f)};
    if (d.rotation != 0) q = rotateDegrees(q, d.rotation);
    out.push_back(box_.toWindow(d.centre + q));
  }
  return out;
}

void Painter::shape(const std::vector<Vec2>& unit, const DrawItem& d, Colour c) {
  if (unit.size() < 3 || c.a <= 0) return;
  const std::vector<Vec2> pts = place(unit, d);
  const SDL_Color col = toSdl(c);
  // A fan from the first point: every stand-in outline is convex.
  std::vector<SDL_Vertex> v;
  // Four corners give the triangles (0, 1, 2) and (0, 2, 3); n points give n - 2 triangles.
  for (std::size_t i = 1; i + 1 < pts.size(); ++i)
    for (std::size_t k : {std::size_t{0}, i, i + 1}) v.push_back(SDL_Vertex{{pts[k].x, pts[k].y}, col, {0, 0}});
  SDL_RenderGeometry(r_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void Painter::outline(const std::vector<Vec2>& unit, const DrawItem& d, Colour c) {
  if (unit.size() < 2 || c.a <= 0) return;
  std::vector<Vec2> pts = place(unit, d);
  // The line strip ends where it began, which closes the outline.
  pts.push_back(pts.front());
  std::vector<SDL_FPoint> fp;
  for (Vec2 p : pts) fp.push_back({p.x, p.y});
  const SDL_Color col = toSdl(c);
  SDL_SetRenderDrawColor(r_, col.r, col.g, col.b, col.a);
  SDL_RenderDrawLinesF(r_, fp.data(), static_cast<int>(fp.size()));
}

// Without a mask the logical screen is still the limit, so items that reach past it cannot paint
// over the bars.
void Painter::clipTo(const std::optional<Rect>& clip) {
  const Rect screen = kScreenRect;
  const Rect r = clip ? Rect::intersect(*clip, screen) : screen;
  // Logical y grows upward, so the top left window corner comes from yMax and the bottom right one
  // from y.
  const Vec2 a = box_.toWindow({r.x, r.yMax()});
  const Vec2 b = box_.toWindow({r.xMax(), r.y});
  // Rounded outward so that partly covered edge pixels stay visible: 10.4 to 20.2 becomes 10 to
  // 21, a width of 11.
  SDL_Rect sr{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
              static_cast<int>(std::ceil(b.x) - std::floor(a.x)), static_cast<int>(std::ceil(b.y) - std::floor(a.y))};
  SDL_RenderSetClipRect(r_, &sr);
}

// The returned pointer stays good while other texts are added, as map entries do not move, but not
// past evict(). Null means the text could not be made; that is not cached, so the next draw tries
// again.
const Painter::Cached* Painter::textTexture(const std::string& s, int pixels) {
  auto key = std::make_pair(s, pixels);
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.used = frame_;
    return &it->second;
  }
  TTF_Font* font = fonts_.at(pixels);
  if (!font) return nullptr;
  // Rendered in white, so that the colour modulation in text() can give one texture any colour.
  SDL_Surface* surf = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surf) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(r_, surf);
  const int w = surf->w, h = surf->h;
  SDL_FreeSurface(surf);
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  return &texts_.emplace(std::move(key), Cached{tex, w, h, frame_}).first->second;
}

void Painter::evict() {
  // Texts not drawn for a few seconds go; the cache stays small.
  for (auto it = texts_.begin(); it != texts_.end();) {
    // The count is in painted frames: a text last used in frame 10 survives frame 160 and goes in
    // frame 161.
    if (frame_ - it->second.used > 150) {
      SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

void Painter::text(const std::string& s, float pixels, Vec2 topLeft, Colour c) {
  const int px = std::max(1, static_cast<int>(std::lround(pixels)));
  const Cached* t = textTexture(s, px);
  if (!t) return;
  const SDL_Color col = toSdl(c);
  // Set on each draw, because the same texture may have been drawn in another colour just before.
  SDL_SetTextureColorMod(t->texture, col.r, col.g, col.b);
  SDL_SetTextureAlphaMod(t->texture, col.a);
  // Whole-pixel position and the texture's own size, so the glyphs are not resampled and stay
  // sharp.
  SDL_FRect dst{std::round(topLeft.x), std::round(topLeft.y), static_cast<float>(t->w), static_cast<float>(t->h)};
  SDL_RenderCopyF(r_, t->texture, nullptr, &dst);
}

void Painter::label(const DrawItem& d, Colour fill) {
  if (!d.sprite || d.sprite->label.empty()) return;
  const float h = d.size.y * box_.scale;
  // Sprites under 28 window pixels high get no label. Above that the text is a fifth of the
  // height, at most 16 logical units: at scale 1, a height of 60 gives 12 pixels and a height of
  // 200 gives 16.
  if (h < 28) return;
  const float pixels = std::min(h * 0.2f, 16 * box_.scale);
  const float logical = pixels / box_.scale;
  const float w = fonts_.width(d.sprite->label, logical);
  const float lum = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
  // Pure yellow has a luminance of 0.886 and gets black ink, pure red has 0.299 and gets white.
  const Colour ink = lum > 0.6f ? Colour::black() : Colour::white();
  const float lineH = fonts_.lineHeight(logical);
  const Vec2 at = box_.toWindow({d.centre.x - w / 2, d.centre.y + lineH / 2});
  text(d.sprite->label, pixels, at, ink.withAlpha(fill.a));
}

void Painter::item(const DrawItem& d) {
  clipTo(d.clip);
  switch (d.kind) {
    case DrawItem::Kind::Box:
      shape(kBox, d, d.colour);
      break;
    case DrawItem::Kind::Dot:
      shape(circle({0, 0}, 0.5f, 12), d, d.colour);
      break;
    case DrawItem::Kind::Text: {
      const Vec2 topLeft = box_.toWindow({d.centre.x - d.size.x / 2, d.centre.y + d.size.y / 2});
      text(d.text, d.fontSize * box_.scale, topLeft, d.colour);
      break;
    }
    case DrawItem::Kind::Sprite: {
      if (!d.sprite) break;
      // The item's colour tints the sprite's own; the resulting alpha also carries over to
      // highlights, edge and label, so the whole sprite fades together.
      const Colour fill = ofSprite(*d.sprite) * d.colour;
      const Colour edge = darker(fill, 0.55f);
      const std::string& kind = d.sprite->shape;
      if (kind == "blank") break;  // an empty picture: nothing at all
      if (kind == "ball" || kind == "circle") {
        shape(circle({0, 0}, 0.5f), d, fill);
        shape(circle({-0.15f, 0.15f}, 0.12f, 12), d, Colour{1, 1, 1, 0.35f * fill.a});
        outline(circle({0, 0}, 0.5f), d, edge);
      } else if (kind == "soul") {
        shape(kDiamond, d, fill);
        shape(circle({0, 0.05f}, 0.12f, 12), d, Colour{1, 1, 1, 0.5f * fill.a});
        outline(kDiamond, d, edge);
      } else if (kind == "shield") {
        shape(kShield, d, fill);
        outline(kShield, d, edge);
      } else if (kind == "body") {
        shape(kTorso, d, fill);
        shape(circle({0, 0.28f}, 0.2f), d, Colour{0.96f, 0.82f, 0.66f, fill.a});
        outline(kTorso, d, edge);
      } else {
        shape(kBox, d, fill);
        outline(kBox, d, edge);
      }
      label(d, fill);
      break;
    }
  }
}

void Painter::paint(const Frame& frame, int outW, int outH) {
  ++frame_;
  outW_ = outW;
  outH_ = outH;
  // Has to precede any clipTo() or shape(), which both map through box_.
  box_ = Letterbox::fit(outW, outH);
  SDL_RenderSetClipRect(r_, nullptr);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);  // the bars
  // Untextured geometry and lines take the renderer's blend mode, so translucent colours depend on
  // this.
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  DrawItem bg;
  bg.kind = DrawItem::Kind::Box;
  bg.centre = kScreenRect.centre();
  bg.size = {kScreenWidth, kScreenHeight};
  clipTo(std::nullopt);
  shape(kBox, bg, frame.background.withAlpha(1));
  for (const DrawItem& d : frame.items) item(d);
  SDL_RenderSetClipRect(r_, nullptr);
  evict();
}

}  // namespace vel
