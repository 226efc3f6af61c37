#pragma once
// Small helpers for building interface elements in code (scene builders, templates).
//
//   auto& panel = vel::uiElement(canvas, "CodePanel", {0, 40}, {480, 640});  // centred, 40 up
//   vel::uiLabel(vel::uiElement(panel, "Title", {0, 270}, {440, 50}), 28).text = "Codes";
//   vel::uiFill(canvas, "Backdrop").addComponent<vel::Image>();
//   vel::uiElement(canvas, "Gold", {-20, -20}, {200, 50}, {1, 1});           // top right corner
#include <string>

#include "engine/core/object.h"
#include "engine/render/canvas.h"
#include "engine/render/colour.h"

namespace vel {

// A new child of `parent` with a RectTransform: a rectangle of `size` whose centre sits
// `offset` from the centre of the parent's rectangle. With an anchor (fractions of the
// parent's rectangle, {0, 1} its top left corner), that point of the element sits
// `offset` from that point of the parent instead.
GameObject& uiElement(GameObject& parent, std::string name, Vec2 offset, Vec2 size, Vec2 anchor = {0.5f, 0.5f});
// A new child stretched over the parent's whole rectangle.
GameObject& uiFill(GameObject& parent, std::string name);
// A centred text on `o`, in `colour`, that takes no taps.
Text& uiLabel(GameObject& o, float fontSize, Colour colour = Colour::black());

}  // namespace vel
