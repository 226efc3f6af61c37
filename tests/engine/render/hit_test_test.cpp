// Which element takes a tap: hidden, inactive and scaled-away buttons take none, an
// element on top takes it first, a popup covers what lies under it.
#include <functional>

#include "tests/engine/render/ui_fixture.h"

namespace {

using uitest::UiFixture;
using vel::Vec2;

// One way to change the scene around a target button, with the tap that follows and the clicks it
// should give. `setup` gets the fixture and the button as arguments, so the cases can stand in a
// constant table and share no state.
struct HitCase {
  const char* name;
  std::function<void(UiFixture&, vel::Button& target)> setup;
  Vec2 at;
  int expectedClicks;
};

// The target button covers (100, 100) .. (300, 200).
const HitCase kCases[] = {
    {"plain", [](UiFixture&, vel::Button&) {}, {200, 150}, 1},
    {"lower left corner counts", [](UiFixture&, vel::Button&) {}, {100, 100}, 1},
    {"upper right edge is outside", [](UiFixture&, vel::Button&) {}, {300, 200}, 0},
    {"outside", [](UiFixture&, vel::Button&) {}, {50, 150}, 0},
    {"object inactive", [](UiFixture&, vel::Button& b) { b.gameObject().setActive(false); }, {200, 150}, 0},
    {"parent inactive",
     [](UiFixture& f, vel::Button& b) {
       // The holder fills the screen from (0, 0), so the button stays under the tap and only the
       // inactive parent can keep the click away.
       auto& holder = f.element("holder", f.canvas, 0, 0, 540, 960);
       b.gameObject().setParent(&holder, false);
       holder.setActive(false);
     },
     {200, 150}, 0},
    {"not interactable", [](UiFixture&, vel::Button& b) { b.interactable = false; }, {200, 150}, 0},
    {"component disabled", [](UiFixture&, vel::Button& b) { b.setEnabled(false); }, {200, 150}, 0},
    {"scaled to 0", [](UiFixture&, vel::Button& b) { b.transform().setLocalScale({0, 0, 0}); }, {200, 150}, 0},
    {"parent scaled to 0",
     [](UiFixture& f, vel::Button& b) {
       auto& holder = f.element("holder", f.canvas, 0, 0, 540, 960);
       b.gameObject().setParent(&holder, false);
       // Zero in x and y is enough to hide the button, though z stays 1.
       holder.transform().setLocalScale({0, 0, 1});
     },
     {200, 150}, 0},
    {"scaled by half about its pivot (the lower left corner)",
     [](UiFixture&, vel::Button& b) { b.transform().setLocalScale({0.5f, 0.5f, 1}); }, {190, 140}, 1},
    {"scaled by half, tap where it no longer reaches",
     [](UiFixture&, vel::Button& b) { b.transform().setLocalScale({0.5f, 0.5f, 1}); }, {250, 170}, 0},
    {"covered by a popup", [](UiFixture& f, vel::Button&) { f.panel("popup", f.canvas, 0, 0, 540, 960); }, {200, 150}, 0},
    {"popup hidden by scale 0",
     [](UiFixture& f, vel::Button&) {
       // Made after the target, the popup would lie on top and take the tap; its zero scale alone
       // prevents that.
       f.panel("popup", f.canvas, 0, 0, 540, 960).transform().setLocalScale({0, 0, 0});
     },
     {200, 150}, 1},
    {"popup that does not take taps",
     [](UiFixture& f, vel::Button&) {
       f.panel("popup", f.canvas, 0, 0, 540, 960).getComponent<vel::Image>()->raycastTarget = false;
     },
     {200, 150}, 1},
    {"popup below it in drawing order",
     [](UiFixture& f, vel::Button& b) {
       f.panel("popup", f.canvas, 0, 0, 540, 960);
       // The newer popup starts out on top, and this moves the target above it.
       vel::setAsLastSibling(b.gameObject());
     },
     {200, 150}, 1},
    {"popup on a later canvas of lower order",
     [](UiFixture& f, vel::Button&) {
       auto& c2 = f.scene.createObject("Canvas2");
       // The newer canvas still goes below the first one, as the lower sorting order decides.
       c2.addComponent<vel::Canvas>().sortingOrder = -1;
       f.panel("popup", c2, 0, 0, 540, 960);
     },
     {200, 150}, 1},
    {"its own label on top of it",
     [](UiFixture& f, vel::Button& b) {
       // The label covers the whole button, 200 x 100 from its corner, and must not cost it the
       // click.
       auto& label = f.element("label", b.gameObject(), 0, 0, 200, 100);
       label.addComponent<vel::Text>().text = "OK";
     },
     {200, 150}, 1},
    {"an inactive parent button does not pass the tap up",
     [](UiFixture& f, vel::Button& b) {
       auto& inner = f.panel("inner", b.gameObject(), 0, 0, 200, 100);
       // The inner button lies nearest to the tap and ends the search even though it cannot be
       // clicked, so the target gets nothing.
       inner.addComponent<vel::Button>().interactable = false;
     },
     {200, 150}, 0},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HitCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

// UiFixture already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class HitTest : public UiFixture, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, ClicksOnlyWhatIsShownOnTop) {
  int clicks = 0;
  // The target comes before setup(), so whatever a case adds to the same canvas lies above it
  // unless the case reorders them.
  auto& target = button("target", canvas, 100, 100, 200, 100, &clicks);
  GetParam().setup(*this, target);
  tap(GetParam().at);
  EXPECT_EQ(clicks, GetParam().expectedClicks);
}

INSTANTIATE_TEST_SUITE_P(Cases, HitTest, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string n = info.param.name;
  // Test names may hold only letters, digits and underscores: "scaled to 0" becomes "scaled_to_0".
  // They must also be unique, so two cases may not differ in punctuation alone. The cast is there
  // because isalnum is undefined for negative char values.
  for (auto& c : n)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
});

TEST_F(UiFixture, TheTopButtonOfTwoOverlappingOnesTakesTheClick) {
  int below = 0, above = 0;
  button("below", canvas, 100, 100, 200, 100, &below);
  auto& popup = panel("popup", canvas, 0, 0, 540, 960);
  button("ok", popup, 150, 120, 100, 50, &above);
  // The point lies in both buttons: "ok" covers (150, 120) to (250, 170), "below" covers (100,
  // 100) to (300, 200).
  tap({200, 140});
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
}

TEST_F(UiFixture, ReleasingOutsideTheButtonClicksNothing) {
  int clicks = 0;
  auto& b = button("b", canvas, 100, 100, 200, 100, &clicks);
  input.touchDown(0, {200, 150});
  // Handles the press in a frame of its own, so that pressed() can be seen before the finger moves
  // away.
  engine.step();
  EXPECT_TRUE(b.pressed());
  input.touchMove(0, {400, 600});
  engine.step();
  input.touchUp(0, {400, 600});
  engine.step();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(b.pressed());
}

TEST_F(UiFixture, AButtonHiddenWhilePressedTakesNoClick) {
  int clicks = 0;
  auto& b = button("b", canvas, 100, 100, 200, 100, &clicks);
  input.touchDown(0, {200, 150});
  engine.step();
  // Hidden between press and release, with the finger still in place: having been pressed is not
  // enough for a click.
  b.transform().setLocalScale({0, 0, 0});
  input.touchUp(0, {200, 150});
  engine.step();
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiFixture, ACancelledTouchClicksNothing) {
  int clicks = 0;
  button("b", canvas, 100, 100, 200, 100, &clicks);
  input.touchDown(0, {200, 150});
  engine.step();
  input.touchCancel(0);
  engine.step();
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiFixture, AClickHandlerMayDestroyTheButtonAndLoadNothingBroken) {
  int clicks = 0;
  auto& b = button("b", canvas, 100, 100, 200, 100, &clicks);
  vel::GameObject* obj = &b.gameObject();
  // The handler destroys the very button whose callbacks are running, so the button has to get
  // through the rest of that call.
  b.onClick.add([this, obj] { scene.destroy(*obj); });
  tap({200, 150});
  EXPECT_EQ(clicks, 1);
  tap({200, 150});  // gone: nothing there any more
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, BoundMethodsOfDestroyedObjectsAreSkipped) {
  struct Target : vel::Behaviour {
    int calls = 0;
    void hit() { ++calls; }
  };
  auto& owner = scene.createObject("owner");
  auto& t = owner.addComponent<Target>();
  vel::Callbacks cb;
  cb.add(t, &Target::hit);
  cb.invoke();
  EXPECT_EQ(t.calls, 1);
  scene.destroy(owner);
  // No frame has run since destroy(), so the callback must be skipped from the moment its object
  // is marked. Reading `t.calls` below also relies on the component's memory still being there.
  cb.invoke();  // must not touch the destroyed component
  EXPECT_EQ(t.calls, 1);
  // From here on `t` may be gone, so nothing is read from it and the last invoke() only has to get
  // through.
  engine.step();
  cb.invoke();
}

}  // namespace

namespace {

// A popup carrying a canvas of its own, placed inside the screen's canvas: its
// elements are where its rectangle puts them, for taps and for layout alike.
TEST_F(UiFixture, ANestedCanvasPlacesItsElementsByItsOwnRectangle) {
  auto& popup = element("popup", canvas, 100, 200, 300, 300);
  popup.addComponent<vel::Canvas>();
  int clicks = 0;
  auto& ok = button("ok", popup, 10, 20, 100, 50, &clicks);
  // The popup's corner (100, 200) plus the button's (10, 20) gives (110, 220). Measured from the
  // screen's corner instead, the button would cover (10, 20) to (110, 70), which is where the
  // first tap lands.
  EXPECT_EQ(ok.gameObject().getComponent<vel::RectTransform>()->canvasRect(), (vel::Rect{110, 220, 100, 50}));
  tap({20, 30});  // where it would be if the popup filled the screen
  EXPECT_EQ(clicks, 0);
  tap({150, 240});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
