#pragma once
// Placing the world map's interface elements in code by their lower left corner, as the
// map's layout constants give them (worldmap/world_geometry.h).
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/render/button.h"
#include "engine/render/canvas.h"
#include "engine/render/colour.h"
#include "engine/render/rect_transform.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/ui_build.h"

namespace WorldLayout {

// A new element whose lower left corner lies at r's in its parent's own rectangle.
vel::GameObject& placed(vel::GameObject& parent, std::string name, const vel::Rect& r);
// The rectangle of a size around a centre.
vel::Rect around(vel::Vec2 centre, vel::Vec2 size);
// An image on o; it lets taps through unless takesTaps.
vel::Image& image(vel::GameObject& o, vel::SpriteRef sprite, vel::Colour colour = vel::Colour::white(),
                  bool takesTaps = false);

// The look of the map's popups: the shade over everything below a popup, its panel,
// and the colours of its buttons.
inline constexpr vel::Colour kShade(0, 0, 0, 0.6f);
inline constexpr vel::Colour kPanel = vel::Colour::bytes(245, 240, 225);
inline constexpr vel::Colour kCloseColour = vel::Colour::bytes(190, 70, 60);
inline constexpr vel::Colour kBackColour = vel::Colour::bytes(120, 120, 130);
inline constexpr vel::Colour kGoColour = vel::Colour::bytes(60, 160, 90);

// A picture of the map's popups by its field (data/screen_sprite_paths.h), or null.
vel::SpriteRef popupPicture(std::string_view field);

// A popup's frame on its root: a shade over the whole screen that takes every tap, so
// that nothing below is reached while the popup shows, and a panel of `size` in its
// middle to place the popup's parts on.
vel::GameObject& popupFrame(vel::GameObject& root, std::string panelName, vel::Vec2 size);
// A text at r in its parent, centred, taking no taps.
vel::Text& label(vel::GameObject& parent, std::string name, const vel::Rect& r, float fontSize,
                 vel::Colour colour = vel::Colour::black());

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

// A button whose label, filled later, is a text on itself: the label's field names it.
template <class T>
vel::Text& labelButton(vel::GameObject& parent, std::string name, const vel::Rect& r, vel::Colour colour, T& target,
                       void (T::*onClick)()) {
  vel::GameObject& o = button(parent, std::move(name), r, "", colour, target, onClick);
  return *o.getComponent<vel::Text>();
}

// A button whose image shows a sprite (a popup sets the look of its action buttons).
template <class T>
vel::GameObject& spriteButton(vel::GameObject& parent, std::string name, const vel::Rect& r, std::string_view label,
                              vel::SpriteRef sprite, T& target, void (T::*onClick)()) {
  vel::GameObject& o = button(parent, std::move(name), r, label, vel::Colour::white(), target, onClick);
  o.getComponent<vel::Image>()->sprite = sprite;
  return o;
}

// The close button in a panel's top right corner.
template <class T>
vel::GameObject& closeButton(vel::GameObject& panel, std::string name, T& target, void (T::*onClick)()) {
  const vel::Vec2 size = panel.getComponent<vel::RectTransform>()->sizeDelta;
  return button(panel, std::move(name), {size.x - 70, size.y - 70, 56, 56}, "X", kCloseColour, target, onClick);
}

}  // namespace WorldLayout
