#pragma once
// A sprite drawn in the world at its object's position, rotation and scale.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/colour.h"
#include "engine/render/sprite_registry.h"

namespace vel {

class SpriteRenderer : public Component {
 public:
  SpriteRef sprite = nullptr;  // null draws nothing
  Colour colour;               // tint, multiplied with the sprite's own look
  int sortingOrder = 0;        // higher draws later (on top); ties: farther z first
  bool flipX = false;
  bool flipY = false;
  Vec2 size{1, 1};             // world units at scale 1 (our stand-ins have no pixels of their own)
};

}  // namespace vel
