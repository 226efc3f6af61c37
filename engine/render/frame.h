#pragma once
// What one frame shows, as a list of things to draw in order (later on top), in
// logical screen units. Built from the scene without any window: the world's
// sprites, particles and trails through the main camera, then the canvases. The
// window backend paints it; tests look at it.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/colour.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_registry.h"

namespace vel {

class Scene;
class FontMetrics;

struct DrawItem {
  enum class Kind {
    Sprite,  // the sprite's stand-in in the box
    Box,     // a plain filled box
    Dot,     // a filled circle in the box
    Text,    // one line of text; the box's top left corner is where it starts
  };
  Kind kind = Kind::Box;
  Vec2 centre;
  Vec2 size;
  float rotation = 0;  // degrees, counter-clockwise
  Colour colour;       // tint (a sprite's own colour is multiplied in when painted)
  SpriteRef sprite = nullptr;
  bool flipX = false, flipY = false;
  std::string text;
  float fontSize = 0;
  std::optional<Rect> clip;  // drawn only inside, when set
  const void* source = nullptr;  // the component it comes from (for tests and picking)
};

struct Frame {
  Colour background = Colour::black();
  std::vector<DrawItem> items;
};

Frame buildFrame(const Scene& scene, const FontMetrics& metrics);

}  // namespace vel
