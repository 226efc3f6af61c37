// The inventory grid on the real status screen: one cell per unworn item in inventory
// order, its parts, the info box, the enhancement's taps, scrolling, and the rebuild.
#include "data/inventory_order.h"
#include "data/screen_sprite_paths.h"
#include "engine/render/animator.h"
#include "status/populate_grid_item.h"
#include "status/status_view.h"
#include "tests/status/status_fixture.h"

namespace {

using namespace statustest;

vel::SpriteRef statusPicture(std::string_view field) {
  return vel::sprites().find(ScreenSpritePaths::statusSprite(field));
}

class InventoryGrid : public StatusTest {
 public:
  bool infoShown(ItemGrid& cell) { return StatusView::shown(cell.infoBox); }
  // Counts open info boxes over the whole grid, so a box left open on another cell is noticed too.
  int infoBoxesShown() {
    int n = 0;
    for (ItemGrid* c : cells()) n += infoShown(*c) ? 1 : 0;
    return n;
  }
};

TEST_F(InventoryGrid, ANewPlayerHasNoCells) {
  open();
  EXPECT_TRUE(cells().empty());
}

TEST_F(InventoryGrid, OnlyTheUnwornItemsShowInInventoryOrder) {
  // Listed out of order on purpose. The three worn items drop out, and the other five must come
  // back sorted.
  setOwned({{0}, {4, true}, {8}, {19, true}, {1}, {17, true}, {10}, {5}});
  open();
  EXPECT_EQ(cellItems(), (std::vector<int32_t>{10, 5, 1, 8, 0})) << "grade down, then ball, shield, soul";
  const auto list = owned();
  for (ItemGrid* c : cells()) {
    // Stops before the list is indexed. A negative id becomes a huge value in the cast, so it
    // fails here as well.
    ASSERT_LT(static_cast<std::size_t>(c->id), list.size());
    EXPECT_EQ(list[static_cast<std::size_t>(c->id)].itemId, c->itemId) << "the cell's id is its item's position";
    EXPECT_FALSE(list[static_cast<std::size_t>(c->id)].isEquip);
  }
}

TEST_F(InventoryGrid, TheHigherLevelComesFirstAndTheLabelShowsTheLevel) {
  // The Iron Shield leads by its grade, and the two Wooden Shields, equal in grade and type, are
  // ordered by level: +3 before +0.
  setOwned({{4, true}, {0, true}, {0, false, 0}, {0, false, 3}, {1, false, 5}});
  open();
  std::vector<std::string> labels;
  for (ItemGrid* c : cells()) labels.push_back(labelOf(*c));
  EXPECT_EQ(cellItems(), (std::vector<int32_t>{1, 0, 0}));
  EXPECT_EQ(labels, (std::vector<std::string>{"+5", "+3", ""}));
}

TEST_F(InventoryGrid, ACellsFirstThreeImagesAreBackgroundIconAndTypeAndItsFirstTextTheLabel) {
  setOwned({{4, true}, {0, true}, {18, false, 2}});
  open();
  ASSERT_EQ(cells().size(), 1u);
  ItemGrid& cell = *cells()[0];
  const auto images = cell.gameObject().getComponentsInChildren<vel::Image>(true);
  // The first three images are indexed below. A cell may have more, such as its cover, so the
  // check is for at least three.
  ASSERT_GE(images.size(), 3u);
  EXPECT_EQ(images[0]->sprite, statusPicture("BGGradeUC")) << "grade \"2\"";
  EXPECT_EQ(images[1]->sprite, icon(18));
  EXPECT_EQ(images[2]->sprite, statusPicture("typeShield"));
  EXPECT_EQ(labelOf(cell), "+2");
  EXPECT_EQ(cell.gameObject().tag(), "gridItem");
  EXPECT_EQ(cell.textInfo->text, "INFO");
  EXPECT_TRUE(cell.animatorItem->hasParameter("isSelected"));
  EXPECT_FALSE(StatusView::shown(cell.infoBox));
  EXPECT_FALSE(StatusView::shown(&cell.coverEnhance->gameObject()));
  // The cell reports its taps through these two references, so they must point at the screen that
  // is open.
  EXPECT_EQ(cell.engineStatus, &status());
  EXPECT_EQ(cell.tms, &controller());
}

TEST_F(InventoryGrid, AfterEquippingTheCellGoesAndTheReplacedItemTakesItsPlaceInOrder) {
  setOwned({{4, true}, {0, true}, {18}, {1}});
  open();
  ASSERT_EQ(cellItems(), (std::vector<int32_t>{18, 1}));
  equipThroughGrid(18);
  EXPECT_EQ(cellItems(), (std::vector<int32_t>{1, 0})) << "the Wooden Shield, grade 1, after the Iron Shield";
  EXPECT_FALSE(onScreen("popupInfo"));
}

TEST_F(InventoryGrid, ASecondTapHidesTheFirstInfoBoxAndPressesSetTheAnimator) {
  setOwned({{4, true}, {0, true}, {18}, {1}});
  open();
  ItemGrid& first = *cells()[0];
  ItemGrid& second = *cells()[1];
  // The press and the release are sent in separate frames, because the animator's flag is true
  // only between them; tapCell would not let the test see it.
  input().touchDown(0, centreOf(first.gameObject()));
  step();
  EXPECT_TRUE(first.animatorItem->getBool("isSelected"));
  input().touchUp(0, centreOf(first.gameObject()));
  step();
  EXPECT_FALSE(first.animatorItem->getBool("isSelected"));
  EXPECT_TRUE(infoShown(first));
  tapCell(second);
  EXPECT_FALSE(infoShown(first));
  EXPECT_TRUE(infoShown(second));
  EXPECT_EQ(status().selectedIndex, second.id);
}

TEST_F(InventoryGrid, DuringTheEnhancementNoInfoBoxOpens) {
  setOwned({{4, true}, {0, true}, {0}, {0}, {1}});
  C& c = open();
  openPanelOf(1);
  tap("buttonInfoEnhance");
  ASSERT_TRUE(c.isEnhanceOpen);
  // Taps the base as well as the cells that cannot be materials. The info box must stay shut for
  // both, since a tap now means a pick.
  for (ItemGrid* cell : cells()) {
    tapCell(*cell);
    EXPECT_EQ(infoBoxesShown(), 0);
  }
}

TEST_F(InventoryGrid, ADragOverTheCellsTapsNoneAndTheLastOfSixtyCanBeScrolledIntoView) {
  std::vector<int32_t> ids;
  for (int i = 0; i < 60; ++i) ids.push_back(i % 2 == 0 ? 1 : 5);
  // Granted on top of the new player's items, which are worn and have no cells, so the grid holds
  // exactly these sixty.
  ASSERT_TRUE(SaveSystem::grantItems(ids).ok());
  open();
  ASSERT_EQ(cells().size(), 60u);
  ItemGrid& first = *cells()[0];
  // The drag starts and would end a tap on the first cell. Moving 150 units turns it into a
  // scroll, which must also clear the cell's pressed state.
  drag(centreOf(first.gameObject()), centreOf(first.gameObject()) + vel::Vec2{0, 150});
  EXPECT_EQ(infoBoxesShown(), 0) << "a drag taps no cell";
  EXPECT_FALSE(first.animatorItem->getBool("isSelected"));

  ItemGrid& last = *cells().back();
  const vel::Rect view = object("inventoryScroll").getComponent<vel::RectTransform>()->canvasRect();
  // The cell's upper edge is below the view's lower edge, so no part of it shows.
  EXPECT_LT(last.gameObject().getComponent<vel::RectTransform>()->canvasRect().yMax(), view.y) << "out of view at first";
  // More turns than needed do no harm: scrolling has to stop at the end with the last row still in
  // view, as the two bounds below check.
  for (int i = 0; i < 20; ++i) wheelAt(view.centre(), -3);
  // Read again after the scroll, since the earlier rectangle was a copy from before it.
  const vel::Rect cell = last.gameObject().getComponent<vel::RectTransform>()->canvasRect();
  EXPECT_GE(cell.y, view.y);
  EXPECT_LE(cell.yMax(), view.yMax());
  tapCell(last);
  EXPECT_TRUE(infoShown(last));
  EXPECT_EQ(status().selectedIndex, last.id);
}

TEST_F(InventoryGrid, ACellIsFoundInTheFrameItIsMadeAndTheCellsBeforeAreNot) {
  setOwned({{4, true}, {0, true}, {18}, {1}, {8}});
  open();
  const std::vector<ItemGrid*> before = cells();
  // Measured before the rebuild, because the cells in before must not be used once Populate has
  // replaced them.
  const vel::Vec2 firstPlace = centreOf(before[0]->gameObject());
  std::vector<vel::ObjectRef> old;
  // These references turn false when their object is gone, so the old cells can be tested where
  // the raw pointers in before cannot.
  for (ItemGrid* c : before) old.emplace_back(&c->gameObject());
  status().populateGridItem->Populate();
  const std::vector<ItemGrid*> after = cells();
  ASSERT_EQ(after.size(), 3u);
  for (const vel::ObjectRef& o : old) EXPECT_FALSE(o) << "the rebuild before is out of every search at once";
  for (ItemGrid* c : after) {
    EXPECT_EQ(c->engineStatus, &status()) << "usable before its start";
    EXPECT_EQ(c->tms, &controller());
  }
  EXPECT_EQ(centreOf(after[0]->gameObject()), firstPlace) << "in its place at once";
  step();
  // One frame later the count is unchanged: neither the old cells' removal nor the new cells'
  // start adds or drops any.
  EXPECT_EQ(cells().size(), 3u);
}

}  // namespace
