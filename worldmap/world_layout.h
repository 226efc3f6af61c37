#pragma once
// Placing the world map's interface elements in code by their lower left corner, as the
// map's layout constants give them (worldmap/world_geometry.h).
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/render/button.h"
#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/render/ui_build.h"

namespace WorldLayout {

// A new element whose lower left corner lies at r's in its parent's own rectangle.
vel::GameObject& placed(vel::GameObject& parent, std::string name, const vel::Rect& r);
// The rectangle of a size around a centre.
vel::Rect around(vel::Vec2 centre, vel::Vec2 size);
// An image on o; it lets taps through unless takesTaps.
vel::Image& image(vel::GameObject& o, vel::SpriteRef sprite, vel::Colour colour = vel::Colour::white(),
                  bool takesTaps = false);

// A button at r with its label on itself, calling onClick on target.
template <class T>
vel::GameObject& button(vel::GameObject& parent, std::string name, const vel::Rect& r, std::string_view label,
                        vel::Colour colour, T& target, void (T::*onClick)()) {
  auto& o = placed(parent, std::move(name), r);
  image(o, nullptr, colour, true);
  o.addComponent<vel::Button>().onClick.add(target, onClick);
  vel::uiLabel(o, 20, vel::Colour::white()).text = std::string(label);
  return o;
}

}  // namespace WorldLayout
