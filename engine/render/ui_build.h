#pragma once
// Building interface elements in code: an element placed in its parent's rectangle and
// the look of a display label. Screen, panel and overlay builders share these.
//
//   auto& title = vel::ui::element(panel, "title", {0, -20}, {400, 60}, {0.5f, 1});
//   vel::ui::label(title, 30).text = "Paused";
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/canvas.h"

namespace vel::ui {

// A child of `parent` with a RectTransform: its pivot sits at `anchor` (fractions of
// the parent's rectangle, the centre unless given) moved by `position`; `size` wide
// and high. The pivot is the anchor point of the element itself.
GameObject& element(GameObject& parent, std::string name, Vec2 position, Vec2 size, Vec2 anchor = {0.5f, 0.5f});
// A child covering its parent's whole rectangle.
GameObject& stretched(GameObject& parent, std::string name);
// A white label centred in its element that lets taps through to what lies below.
Text& label(GameObject& o, float fontSize);

}  // namespace vel::ui
