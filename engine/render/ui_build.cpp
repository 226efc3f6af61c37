#include "engine/render/ui_build.h"

#include "engine/core/scene.h"
#include "engine/render/rect_transform.h"

namespace vel::ui {

GameObject& element(GameObject& parent, std::string name, Vec2 position, Vec2 size, Vec2 anchor) {
  auto& o = parent.scene().createObject(std::move(name), &parent);
  auto& rt = o.addComponent<RectTransform>();
  rt.anchorMin = rt.anchorMax = rt.pivot = anchor;
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  return o;
}

GameObject& stretched(GameObject& parent, std::string name) {
  auto& o = parent.scene().createObject(std::move(name), &parent);
  o.addComponent<RectTransform>().stretch();
  return o;
}

Text& label(GameObject& o, float fontSize) {
  auto& t = o.addComponent<Text>();
  t.colour = Colour::white();
  t.fontSize = fontSize;
  t.alignment = TextAnchor::MiddleCenter;
  t.raycastTarget = false;
  return t;
}

}  // namespace vel::ui
