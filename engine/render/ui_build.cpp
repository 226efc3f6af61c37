/*
 * Creates interface objects under a parent and sets up their rectangles and labels.
 */
#include "engine/render/ui_build.h"

#include "engine/core/scene.h"
#include "engine/render/rect_transform.h"

namespace vel {

GameObject& uiElement(GameObject& parent, std::string name, Vec2 offset, Vec2 size, Vec2 anchor) {
  auto& o = parent.scene().createObject(std::move(name), &parent);
  auto& rt = o.addComponent<RectTransform>();
  // One point serves as anchor and pivot, which lets `offset` run between matching points of
  // parent and element.
  rt.anchorMin = rt.anchorMax = rt.pivot = anchor;
  rt.anchoredPosition = offset;
  rt.sizeDelta = size;
  return o;
}

GameObject& uiFill(GameObject& parent, std::string name) {
  auto& o = parent.scene().createObject(std::move(name), &parent);
  o.addComponent<RectTransform>().stretch();
  return o;
}

Text& uiLabel(GameObject& o, float fontSize, Colour colour) {
  auto& t = o.addComponent<Text>();
  t.colour = colour;
  t.fontSize = fontSize;
  t.alignment = TextAnchor::MiddleCenter;
  // Keeps takesTaps from choosing the label over the element beneath it.
  t.raycastTarget = false;
  return t;
}

}  // namespace vel
