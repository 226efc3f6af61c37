#pragma once
// A small interface scene for the tests: a canvas and helpers that place elements
// and tap them frame by frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/render/button.h"
#include "engine/render/canvas.h"
#include "engine/render/input.h"
#include "engine/render/rect_transform.h"
#include "engine/render/ui_events.h"

namespace uitest {

struct UiFixture : ::testing::Test {
  vel::Engine engine;
  vel::Scene& scene = engine.scene();
  vel::Input& input = engine.service<vel::Input>();
  vel::GameObject& canvas = makeCanvas();

  vel::GameObject& makeCanvas() {
    auto& c = engine.scene().createObject("Canvas");
    c.addComponent<vel::Canvas>();
    return c;
  }

  // An element with its lower left corner at (x, y) of its parent's rectangle.
  vel::GameObject& element(const std::string& name, vel::GameObject& parent, float x, float y, float w, float h) {
    auto& o = scene.createObject(name, &parent);
    auto& rt = o.addComponent<vel::RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0, 0};
    rt.anchoredPosition = {x, y};
    rt.sizeDelta = {w, h};
    return o;
  }
  vel::GameObject& panel(const std::string& name, vel::GameObject& parent, float x, float y, float w, float h) {
    auto& o = element(name, parent, x, y, w, h);
    o.addComponent<vel::Image>();
    return o;
  }
  // A button counting its clicks into *clicks.
  vel::Button& button(const std::string& name, vel::GameObject& parent, float x, float y, float w, float h,
                      int* clicks) {
    auto& o = panel(name, parent, x, y, w, h);
    auto& b = o.addComponent<vel::Button>();
    b.onClick.add([clicks] { ++*clicks; });
    return b;
  }

  void tap(vel::Vec2 p, int finger = 0) {
    input.touchDown(finger, p);
    engine.step();
    input.touchUp(finger, p);
    engine.step();
  }
  // Press at `from`, move there in `steps` frames, lift at `to`.
  void drag(vel::Vec2 from, vel::Vec2 to, int steps = 4, int finger = 0) {
    input.touchDown(finger, from);
    engine.step();
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      input.touchMove(finger, from + (to - from) * t);
      engine.step();
    }
    input.touchUp(finger, to);
    engine.step();
  }
};

}  // namespace uitest
