#pragma once
// The interface canvas: the root of a tree of interface elements covering the whole
// logical screen, drawn over the world. Several canvases draw in sortingOrder (then
// creation) order. Within one, elements draw parent first, then the children in
// their order, so a later sibling lies on top and takes taps first.
#include <string>

#include "engine/core/component.h"
#include "engine/render/colour.h"
#include "engine/render/sprite_registry.h"

namespace vel {

class Canvas : public Behaviour {
 public:
  int sortingOrder = 0;
  // A canvas brings the event system that hands taps to its elements.
  void awake() override;
};

// Clips the drawing and the taps of its object's descendants to its rectangle (the
// viewport of a scroll view).
class RectMask : public Component {};

// A picture on the canvas filling its element's rectangle: the sprite's stand-in,
// or a plain rectangle of its colour when it has none.
class Image : public Component {
 public:
  SpriteRef sprite = nullptr;
  Colour colour;
  bool raycastTarget = true;  // takes taps (and so keeps them from what lies below)
};

// How a text sits in its rectangle.
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Text : public Component {
 public:
  std::string text;
  Colour colour = Colour::black();
  float fontSize = 14;  // line size in canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;           // break lines at the rectangle's width
  bool clipLines = true;      // drop lines that do not fit the rectangle's height
  float tabWidth = 0;         // tab stops every tabWidth canvas units; 0: none (text_layout.h)
  bool raycastTarget = true;
};

}  // namespace vel
