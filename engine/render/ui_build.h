#pragma once
// Small helpers for building interface elements in code (scene builders, templates).
//
//   auto& panel = vel::uiElement(canvas, "CodePanel", {0, 40}, {480, 640});  // centred, 40 up
//   vel::uiLabel(vel::uiElement(panel, "Title", {0, 270}, {440, 50}), 28).text = "Codes";
//   vel::uiFill(canvas, "Backdrop").addComponent<vel::Image>();
#include <string>

#include "engine/core/object.h"
#include "engine/render/canvas.h"
#include "engine/render/colour.h"

namespace vel {

// A new child of `parent` with a RectTransform: a rectangle of `size` whose centre sits
// `offset` from the centre of the parent's rectangle.
GameObject& uiElement(GameObject& parent, std::string name, Vec2 offset, Vec2 size);
// A new child stretched over the parent's whole rectangle.
GameObject& uiFill(GameObject& parent, std::string name);
// A centred text on `o`, in `colour`, that takes no taps.
Text& uiLabel(GameObject& o, float fontSize, Colour colour = Colour::black());

}  // namespace vel
