// What a frame draws and in which order: world sprites by sorting order and depth,
// then the interface canvas by hierarchy; hidden things are not drawn; masks clip.
#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/scroll_view.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_layout.h"
#include "tests/engine/render/ui_fixture.h"

namespace {

using vel::DrawItem;

// Adds a main camera and world sprites to the interface fixture, so that one buildFrame() call
// covers both. The base class is built first, which lets makeCamera() use `scene` while the
// members are still being initialised.
struct FrameFixture : uitest::UiFixture {
  vel::Sprite ball{"Sprite/ball", "ball", "red", {255, 0, 0}, "ball"};
  vel::FixedMetrics metrics;
  vel::Camera& cam = makeCamera();

  vel::Camera& makeCamera() {
    auto& o = scene.createObject("Main Camera");
    o.setTag("MainCamera");
    o.transform().setPosition({0, 0, -10});
    return o.addComponent<vel::Camera>();
  }
  vel::SpriteRenderer& sprite(const std::string& name, vel::Vec3 at, int order) {
    auto& o = scene.createObject(name);
    o.transform().setPosition(at);
    auto& r = o.addComponent<vel::SpriteRenderer>();
    // The renderer holds only a pointer, so the sprite is a fixture member that lives as long as
    // the test body.
    r.sprite = &ball;
    r.sortingOrder = order;
    return r;
  }
  std::vector<const void*> sources() {
    std::vector<const void*> out;
    // Binding the loop to the `items` member keeps the whole temporary frame alive until the loop
    // ends. The collected pointers are the components behind the items, in drawing order, so the
    // first one lies at the bottom.
    for (auto& d : vel::buildFrame(scene, metrics).items) out.push_back(d.source);
    return out;
  }
};

TEST_F(FrameFixture, WorldSpritesDrawBySortingOrderThenFartherFirst) {
  auto& front = sprite("front", {0, 0, 0}, 2);
  auto& near = sprite("near", {0, 0, -1}, 1);
  auto& far = sprite("far", {0, 0, 3}, 1);
  auto& back = sprite("back", {0, 0, 0}, -5);
  // With the camera at z = -10, `far` is 13 away and `near` 9, so `far` is drawn first within
  // order 1. `front` is farther than `near` yet comes last, because sorting order is compared
  // before depth.
  EXPECT_EQ(sources(), (std::vector<const void*>{&back, &far, &near, &front}));
}

TEST_F(FrameFixture, SpritesArePlacedThroughTheCameraAndFlippedByNegativeScale) {
  auto& r = sprite("s", {1, -2, 0}, 0);
  r.size = {0.5f, 1};
  r.transform().setLocalScale({-2, 1, 1});
  r.transform().setRotation(30);
  const auto f = vel::buildFrame(scene, metrics);
  ASSERT_EQ(f.items.size(), 1u);
  const DrawItem& d = f.items[0];
  // 960 pixels over 10 world units make 96 pixels a unit, so (1, -2) lies 96 right of and 192
  // below the screen's centre (270, 480). The width is 0.5 * 2 * 96 = 96: the minus sign of the
  // scale goes into flipX and the size stays positive.
  EXPECT_FLOAT_EQ(d.centre.x, 270 + 96);
  EXPECT_FLOAT_EQ(d.centre.y, 480 - 192);
  EXPECT_FLOAT_EQ(d.size.x, 96);
  EXPECT_FLOAT_EQ(d.size.y, 96);
  EXPECT_TRUE(d.flipX);
  EXPECT_FALSE(d.flipY);
  EXPECT_FLOAT_EQ(d.rotation, 30);
}

TEST_F(FrameFixture, HiddenThingsAreNotDrawn) {
  auto& gone = sprite("gone", {}, 0);
  gone.gameObject().setActive(false);
  auto& off = sprite("off", {}, 0);
  off.setEnabled(false);
  sprite("none", {}, 0).sprite = nullptr;
  auto& popup = panel("popup", canvas, 0, 0, 540, 960);
  auto& label = element("label", popup, 10, 10, 100, 30);
  label.addComponent<vel::Text>().text = "hello";
  // Only the popup is scaled to 0; the label has to vanish with its parent.
  popup.transform().setLocalScale({0, 0, 0});
  EXPECT_TRUE(sources().empty());
  popup.transform().setLocalScale({1, 1, 1});
  EXPECT_EQ(sources(), (std::vector<const void*>{popup.getComponent<vel::Image>(), label.getComponent<vel::Text>()}));
}

TEST_F(FrameFixture, TheInterfaceDrawsOverTheWorldInHierarchyOrder) {
  // Order 100 is higher than that of either canvas and still draws below them: sprites are sorted
  // only among themselves.
  auto& world = sprite("w", {}, 100);
  auto& a = panel("a", canvas, 0, 0, 10, 10);
  auto& a1 = panel("a1", a, 0, 0, 5, 5);
  auto& b = panel("b", canvas, 0, 0, 10, 10);
  auto& top = scene.createObject("top canvas");
  top.addComponent<vel::Canvas>().sortingOrder = 1;
  auto& t = panel("t", top, 0, 0, 10, 10);
  auto img = [](vel::GameObject& o) -> const void* { return o.getComponent<vel::Image>(); };
  // A later-created canvas of higher order goes on top even if moved first.
  EXPECT_EQ(sources(), (std::vector<const void*>{&world, img(a), img(a1), img(b), img(t)}));
  // `a` takes its child along, and `t` stays last because the order of the canvases counts before
  // that of siblings.
  vel::setAsLastSibling(a);
  EXPECT_EQ(sources(), (std::vector<const void*>{&world, img(b), img(a), img(a1), img(t)}));
}

TEST_F(FrameFixture, MasksClipWhatLiesInside) {
  auto& view = panel("view", canvas, 100, 100, 300, 400);
  view.addComponent<vel::RectMask>();
  // Covers y 450 to 550 on the canvas and so sticks out above the view, whose top is at 500. The
  // clip is the mask's whole rectangle and not the overlap of the two.
  auto& inner = panel("inner", view, 0, 350, 300, 100);
  const auto f = vel::buildFrame(scene, metrics);
  ASSERT_EQ(f.items.size(), 2u);
  EXPECT_FALSE(f.items[0].clip.has_value());  // the mask's own picture
  ASSERT_TRUE(f.items[1].clip.has_value());
  EXPECT_EQ(*f.items[1].clip, (vel::Rect{100, 100, 300, 400}));
  EXPECT_EQ(f.items[1].source, inner.getComponent<vel::Image>());
}

TEST_F(FrameFixture, ButtonsTintTheirPictureWhilePressedAndWhenInactive) {
  int clicks = 0;
  auto& b = button("b", canvas, 0, 0, 100, 100, &clicks);
  // Builds a new frame at each call, so a change such as `interactable` shows without a step,
  // while touches need one to be handled. at(0) throws if nothing is drawn, which fails the test
  // cleanly.
  auto colour = [&] { return vel::buildFrame(scene, metrics).items.at(0).colour; };
  EXPECT_EQ(colour(), vel::Colour::white());
  input.touchDown(0, {50, 50});
  engine.step();
  EXPECT_LT(colour().r, 1);
  input.touchUp(0, {50, 50});
  engine.step();
  b.interactable = false;
  EXPECT_LT(colour().a, 1);
}

TEST_F(FrameFixture, TextLinesAreLaidOutInTheirElement) {
  auto& o = element("t", canvas, 100, 100, 50, 100);
  auto& text = o.addComponent<vel::Text>();
  text.text = "one two three";
  text.fontSize = 10;  // 5 per character
  const auto f = vel::buildFrame(scene, metrics);
  std::vector<std::string> lines;
  for (auto& d : f.items) lines.push_back(d.text);
  // "one two" is 7 * 5 = 35 wide and fits into 50; with " three" it would be 65. The space at the
  // break belongs to neither line.
  EXPECT_EQ(lines, (std::vector<std::string>{"one two", "three"}));
  // The element's top is at 200, and the first line's centre lies 6 below it.
  EXPECT_FLOAT_EQ(f.items[0].centre.y, 200 - 6);
}

TEST_F(FrameFixture, ATextsTabStopsSplitItsLinesIntoRunsScaledWithTheElement) {
  auto& o = element("t", canvas, 100, 100, 200, 100);
  auto& text = o.addComponent<vel::Text>();
  text.text = "HP\t: 45";
  text.fontSize = 10;  // 5 per character
  text.tabWidth = 20;
  std::vector<std::pair<std::string, float>> runs;
  // The centre less half the width is the run's left edge. "HP" is 10 wide, and the tab moves on
  // to the stop at 20, hence 120; at double scale the stop lies 40 from the fixed corner, hence
  // 140.
  for (auto& d : vel::buildFrame(scene, metrics).items) runs.emplace_back(d.text, d.centre.x - d.size.x / 2);
  EXPECT_EQ(runs, (std::vector<std::pair<std::string, float>>{{"HP", 100}, {": 45", 120}}));
  o.transform().setLocalScale({2, 2, 1});  // about its lower left corner
  runs.clear();
  for (auto& d : vel::buildFrame(scene, metrics).items) runs.emplace_back(d.text, d.centre.x - d.size.x / 2);
  EXPECT_EQ(runs, (std::vector<std::pair<std::string, float>>{{"HP", 100}, {": 45", 140}}));
}

}  // namespace
