// A grid layout: cells in rows in sibling order, the dying ones skipped so that new
// cells take their places in the same frame, and an element tall enough for a scroll
// view to reach the last row.
#include "engine/render/grid_layout.h"
#include "engine/render/scroll_view.h"
#include "tests/engine/render/ui_fixture.h"

namespace {

using vel::Vec2;

// A viewport (100, 100) .. (400, 500) over a content anchored at its top, laid out in
// rows of 3 cells of 80 x 60, 10 apart, 5 inside the edges.
struct GridFixture : uitest::UiFixture {
  vel::GameObject& view = panel("view", canvas, 100, 100, 300, 400);
  vel::ScrollView& scroll = view.addComponent<vel::ScrollView>();
  vel::GameObject& content = makeContent();
  vel::GridLayout& grid = makeGrid();

  vel::GameObject& makeContent() {
    view.addComponent<vel::RectMask>();
    auto& c = scene.createObject("content", &view);
    auto& rt = c.addComponent<vel::RectTransform>();
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = {0, 0};
    scroll.content = &c;
    scroll.inertia = false;
    return c;
  }
  vel::GridLayout& makeGrid() {
    auto& g = content.addComponent<vel::GridLayout>();
    g.cellSize = {80, 60};
    g.spacing = {10, 10};
    g.columns = 3;
    g.padding = 5;
    return g;
  }
  vel::GameObject& cell(const std::string& name) {
    auto& o = scene.createObject(name, &content);
    o.addComponent<vel::RectTransform>();
    o.addComponent<vel::Image>();
    return o;
  }
  // The cell's lower left corner on the screen.
  static Vec2 corner(vel::GameObject& o) {
    const vel::Rect r = o.getComponent<vel::RectTransform>()->canvasRect();
    return {r.x, r.y};
  }
  float contentHeight() { return content.getComponent<vel::RectTransform>()->canvasRect().height; }
};

TEST_F(GridFixture, CellsFillRowsInSiblingOrderFromTheTopLeft) {
  std::vector<vel::GameObject*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&cell("c" + std::to_string(i)));
  grid.apply();
  // The viewport's top is at 500; the first row's top 5 below it.
  const Vec2 expected[] = {{105, 435}, {195, 435}, {285, 435}, {105, 365}, {195, 365}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(corner(*cells[i]).x, expected[i].x) << i;
    EXPECT_FLOAT_EQ(corner(*cells[i]).y, expected[i].y) << i;
    EXPECT_FLOAT_EQ(cells[i]->getComponent<vel::RectTransform>()->canvasRect().width, 80);
  }
  EXPECT_FLOAT_EQ(contentHeight(), 5 + 60 + 10 + 60 + 5);
}

TEST_F(GridFixture, CellsMarkedForDestructionOrInactiveTakeNoPlace) {
  auto& old = cell("old");
  auto& hidden = cell("hidden");
  hidden.setActive(false);
  grid.apply();
  scene.destroy(old);
  auto& fresh = cell("fresh");
  grid.apply();
  EXPECT_FLOAT_EQ(corner(fresh).x, 105) << "the new cell takes the first place in the frame of the rebuild";
  EXPECT_FLOAT_EQ(corner(fresh).y, 435);
  EXPECT_FLOAT_EQ(contentHeight(), 70);
}

TEST_F(GridFixture, NoCellsLeaveOnlyThePaddingAndColumnsBelowOneCountAsOne) {
  grid.apply();
  EXPECT_FLOAT_EQ(contentHeight(), 10);
  grid.columns = 0;
  auto& a = cell("a");
  auto& b = cell("b");
  grid.apply();
  EXPECT_FLOAT_EQ(corner(a).x, corner(b).x);
  EXPECT_FLOAT_EQ(corner(a).y - corner(b).y, 70);
}

TEST_F(GridFixture, EveryFrameLaysOutAndTheScrollViewReachesTheLastRow) {
  std::vector<vel::GameObject*> cells;
  for (int i = 0; i < 60; ++i) cells.push_back(&cell("c" + std::to_string(i)));
  engine.step();  // the layout runs in the frame
  EXPECT_FLOAT_EQ(contentHeight(), grid.heightFor(60));
  scroll.setContentPosition({0, 10000});  // as far as it goes
  const vel::Rect last = cells.back()->getComponent<vel::RectTransform>()->canvasRect();
  EXPECT_GE(last.y, 100) << "the last row lies inside the viewport";
  EXPECT_LE(last.yMax(), 500);
  EXPECT_FLOAT_EQ(last.y, 100 + 5);
}

TEST_F(GridFixture, AVerticallyStretchedElementGetsTheSameHeight) {
  auto& rt = *content.getComponent<vel::RectTransform>();
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  for (int i = 0; i < 9; ++i) cell("c" + std::to_string(i));
  grid.apply();
  EXPECT_FLOAT_EQ(contentHeight(), grid.heightFor(9));
}

}  // namespace
