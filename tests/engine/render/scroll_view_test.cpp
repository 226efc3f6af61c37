// A vertical scroll view: drags move the content within its bounds and click none
// of the buttons inside; taps on the buttons still work, where they are shown now.
#include "engine/render/event_trigger.h"
#include "engine/render/scroll_view.h"
#include "tests/engine/render/ui_fixture.h"

namespace {

using vel::Vec2;

// A viewport (100, 100) .. (400, 500) showing a content 1200 high, anchored at the
// viewport's top; a button 120 below the content's top.
struct ScrollFixture : uitest::UiFixture {
  vel::GameObject& view = panel("view", canvas, 100, 100, 300, 400);
  vel::ScrollView& scroll = view.addComponent<vel::ScrollView>();
  vel::GameObject& content = makeContent();
  int clicks = 0;
  vel::Button& stage = button("stage", content, 50, 1000, 200, 80, &clicks);  // (150, 300)..(350, 380) at rest

  vel::GameObject& makeContent() {
    view.addComponent<vel::RectMask>();
    auto& c = scene.createObject("content", &view);
    auto& rt = c.addComponent<vel::RectTransform>();
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = {0, 1200};
    scroll.content = &c;
    scroll.inertia = false;
    return c;
  }
  float position() const { return scroll.contentPosition().y; }
};

TEST_F(ScrollFixture, ADragStartingOnAButtonScrollsAndClicksNothing) {
  drag({250, 340}, {250, 490});
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(position(), 150);
  EXPECT_FALSE(stage.pressed());
}

TEST_F(ScrollFixture, AMoveBelowTheDragThresholdIsStillATap) {
  drag({250, 340}, {250, 340 + vel::kDragThreshold - 1});
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(position(), 0);
}

TEST_F(ScrollFixture, TheButtonTakesTapsWhereItIsShownAfterScrolling) {
  drag({250, 200}, {250, 300});  // on the background: content up by 100
  ASSERT_FLOAT_EQ(position(), 100);
  tap({250, 310});  // where it was: now below it
  EXPECT_EQ(clicks, 0);
  tap({250, 470});  // its new place (400 .. 480)
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollFixture, AButtonScrolledOutOfTheViewportTakesNoTap) {
  scroll.setContentPosition({0, 250});  // the button now at (150, 550)..(350, 630), above the viewport
  engine.step();
  tap({250, 560});
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollFixture, DragsStopAtTheContentsEnds) {
  drag({250, 200}, {250, 150});  // pulling down at the top: no room
  EXPECT_FLOAT_EQ(position(), 0);
  drag({250, 110}, {250, 490});
  drag({250, 110}, {250, 490});
  drag({250, 110}, {250, 490});
  EXPECT_FLOAT_EQ(position(), 800);  // 1200 high in a 400 high viewport
}

TEST_F(ScrollFixture, AContentShorterThanTheViewportStaysAtTheTop) {
  content.getComponent<vel::RectTransform>()->sizeDelta.y = 300;
  drag({250, 200}, {250, 400});
  EXPECT_FLOAT_EQ(position(), 0);
}

TEST_F(ScrollFixture, PositionsSetInCodeAreKeptWithinBounds) {
  scroll.setContentPosition({0, 5000});
  EXPECT_FLOAT_EQ(position(), 800);
  content.getComponent<vel::RectTransform>()->anchoredPosition.y = -300;  // moved behind its back
  engine.step();
  EXPECT_FLOAT_EQ(position(), 0);
}

TEST_F(ScrollFixture, TheWheelScrolls) {
  input.wheel({250, 300}, -2);  // turned down: shows what lies below
  engine.step();
  EXPECT_FLOAT_EQ(position(), 2 * scroll.scrollSensitivity);
}

TEST_F(ScrollFixture, AButtonHandingItsDragsOnScrollsTheViewAndKeepsItsPress) {
  // What a stage button does that passes its drags to the map: the view scrolls, and
  // lifting the finger over the button still reports a tap (the game filters it).
  auto& trigger = stage.gameObject().addComponent<vel::EventTrigger>();
  using T = vel::EventTriggerType;
  trigger.add(T::InitializePotentialDrag, [this](vel::PointerEvent& e) { scroll.onInitializePotentialDrag(e); });
  trigger.add(T::BeginDrag, [this](vel::PointerEvent& e) { scroll.onBeginDrag(e); });
  trigger.add(T::Drag, [this](vel::PointerEvent& e) { scroll.onDrag(e); });
  trigger.add(T::EndDrag, [this](vel::PointerEvent& e) { scroll.onEndDrag(e); });
  drag({250, 340}, {250, 380});
  EXPECT_FLOAT_EQ(position(), 40);
  EXPECT_EQ(clicks, 1);  // the button moved with the content and is still under the finger
}

TEST_F(ScrollFixture, AfterADragTheContentGlidesOnAndComesToRest) {
  scroll.inertia = true;
  drag({250, 110}, {250, 310}, 4);
  const float released = position();
  for (int i = 0; i < 200; ++i) engine.step();
  EXPECT_GT(position(), released);
  EXPECT_LE(position(), 800.001f);
  EXPECT_EQ(scroll.velocity().y, 0);
  EXPECT_EQ(clicks, 0);
}

}  // namespace
