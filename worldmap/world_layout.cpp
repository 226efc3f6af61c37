/*
 * Creates and dresses the interface elements of the map and its popups. popupFrame and label make
 * their elements through placed, as do the button templates in the header, so they share its lower
 * left coordinates.
 */
#include "worldmap/world_layout.h"

#include <utility>

#include "data/screen_sprite_paths.h"
#include "engine/core/scene.h"
#include "engine/render/rect_transform.h"

namespace WorldLayout {

vel::GameObject& placed(vel::GameObject& parent, std::string name, const vel::Rect& r) {
  auto& o = parent.scene().createObject(std::move(name), &parent);
  auto& rt = o.addComponent<vel::RectTransform>();
  // With both anchors and the pivot in the lower left corner, anchoredPosition is the plain offset
  // from the parent's corner and sizeDelta is the real size.
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
  rt.anchoredPosition = {r.x, r.y};
  rt.sizeDelta = {r.width, r.height};
  return o;
}

vel::Rect around(vel::Vec2 centre, vel::Vec2 size) {
  return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

vel::Image& image(vel::GameObject& o, vel::SpriteRef sprite, vel::Colour colour, bool takesTaps) {
  auto& img = o.addComponent<vel::Image>();
  img.sprite = sprite;
  img.colour = colour;
  img.raycastTarget = takesTaps;
  return img;
}

vel::SpriteRef popupPicture(std::string_view field) {
  return vel::sprites().find(ScreenSpritePaths::popupSprite(field));
}

vel::GameObject& popupFrame(vel::GameObject& root, std::string panelName, vel::Vec2 size) {
  // The shade goes on the root itself, so the root has to span the screen; the panel is centred by
  // the screen's rectangle in the root's coordinates.
  image(root, nullptr, kShade, true);
  auto& panel = placed(root, std::move(panelName), around(vel::kScreenRect.centre(), size));
  image(panel, nullptr, kPanel, true);
  return panel;
}

vel::Text& label(vel::GameObject& parent, std::string name, const vel::Rect& r, float fontSize, vel::Colour colour) {
  return vel::uiLabel(placed(parent, std::move(name), r), fontSize, colour);
}

}  // namespace WorldLayout
