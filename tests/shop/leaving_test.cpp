// Leaving the shop and its popups: the back key by the open-popup register, and the
// navigation bar, row by row.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "tests/shop/shop_fixture.h"

namespace {

using namespace shoptest;

// Drives the ways out of the shop: the back key, the popups' own close buttons and the navigation
// bar. The back key goes by the controller's popup string, not by what is visible: a registered
// popup is closed, and "no" means leaving for WorldScene. Leaving that way writes "shop" as the
// previous screen, which closing a popup does not. Cases open the shop through helpers that wait
// out the tap filter, since earlier taps would not count.
class LeavingTest : public ShopTest {};

TEST_F(LeavingTest, TheBackKeyWalksOutFromASetListToTheDropListToTheWorldMap) {
  setPrefText(PrefKey::previousScreen, "stage");
  C& c = openSettled();
  tap("buttonDropList");
  EXPECT_EQ(c.popup, "popupListItemReceived");
  tap("buttonListSetSR");
  // The register holds "popupDetailSet" here, not the name of the popup that opened.
  EXPECT_EQ(c.popup, "popupDetailSet");
  EXPECT_TRUE(up("popupListSetSR"));
  EXPECT_TRUE(reaches("buttonCloseListSetSR")) << "over the drop list";
  pressBack();
  EXPECT_FALSE(up("popupListSetSR"));
  EXPECT_TRUE(up("popupListItemReceived"));
  // Closing the inner list has to put the drop list's name back. With "no" here, the next back key
  // would leave the shop with the drop list still open.
  EXPECT_EQ(c.popup, "popupListItemReceived");
  pressBack();
  EXPECT_FALSE(up("popupListItemReceived"));
  EXPECT_EQ(c.popup, "no");
  EXPECT_EQ(prefText(PrefKey::previousScreen), "stage");
  pressBack();
  EXPECT_EQ(scene().name(), "WorldScene");
  EXPECT_EQ(prefText(PrefKey::previousScreen), "shop");
}

TEST_F(LeavingTest, TheListsOwnButtonsOpenAndCloseThemWithTheirRegisterValues) {
  for (const char* list : {"UR", "SR", "R", "UC"}) {
    SCOPED_TRACE(list);
    reset();
    C& c = openSettled();
    tap("buttonDropList");
    // Drops the sound of the drop list button, so the count of 1 belongs to the set list's button
    // alone.
    clearSounds();
    tap(std::string("buttonListSet") + list);
    EXPECT_EQ(plays("clickButton"), 1);
    EXPECT_TRUE(up(std::string("popupListSet") + list));
    tap(std::string("buttonCloseListSet") + list);
    EXPECT_FALSE(up(std::string("popupListSet") + list));
    EXPECT_EQ(c.popup, "popupListItemReceived");
    tap("buttonCloseListItemReceived");
    EXPECT_FALSE(up("popupListItemReceived"));
    EXPECT_EQ(c.popup, "no");
  }
}

TEST_F(LeavingTest, TheBackKeyClosesTheConfirmationButLeavesOverTheUnregisteredPopups) {
  setPlayer(20000, 1000);
  C& c = openAtTrades();
  tap("buyGoldSmall");
  pressBack();
  EXPECT_FALSE(up("popupConfirmationBuy"));
  EXPECT_EQ(c.popup, "no");
  EXPECT_TRUE(inShop());

  struct Case {
    const char* name;
    // A plain function pointer cannot carry captures, so each row receives the fixture as a
    // parameter.
    void (*open)(ShopTest&);
  };
  const Case cases[] = {
      {"the chest popup", [](ShopTest& t) { t.shop().clickOpenGoldenChest(); }},
      {"the insufficient popup", [](ShopTest& t) {
         // Overrides the balances seeded after reset(), so that this row cannot pay for the chest.
         t.setPlayer(0, 0);
         t.shop().clickOpenGoldenChest();
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    reset();
    setPlayer(20000, 1000);
    openSettled();
    k.open(*this);
    ASSERT_TRUE(up("popupOpenChest") || up("popupCostInsufficient"));
    // These popups never enter the register, so the back key acts as if nothing were open and goes
    // straight to the map.
    EXPECT_EQ(shop().popup, "no");
    pressBack();
    EXPECT_EQ(scene().name(), "WorldScene");
    EXPECT_EQ(prefText(PrefKey::previousScreen), "shop");
  }
}

TEST_F(LeavingTest, TheNavigationButtonsLoadTheirScreensAndOnlyTheMapButtonWritesThePreviousScreen) {
  const struct {
    const char* button;
    std::string_view scene;
    const char* previous;
    int clicks;
  } cases[] = {{"buttonWorldMap", "WorldScene", "shop", 1}, {"buttonStatus", "StatusScene", "stage", 1},
               {"buttonQuest", "QuestScene", "stage", 1},   {"buttonShop", "ShopScene", "stage", 1},
               {"buttonInfo", "InfoScene", "stage", 1},     {"buttonTitle", "CoverScene", "stage", 0}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.button);
    reset();
    // The expectations branch on whether the scene is registered, so a row stays valid for a scene
    // the game lacks: the shop then logs the refusal and keeps taking taps.
    const bool there = engine->hasScene(k.scene);
    setPrefText(PrefKey::previousScreen, "stage");
    // The shop button loads the scene it is already in, so the name cannot show a reload; a
    // different object id can.
    const std::uint64_t first = openSettled().gameObject().id();
    vel::LogCapture log;
    clearSounds();
    tap(k.button);
    EXPECT_EQ(plays("clickButton"), k.clicks);
    step();
    EXPECT_EQ(prefText(PrefKey::previousScreen), k.previous);
    if (there) {
      EXPECT_EQ(scene().name(), k.scene);
      if (k.scene == kShopScene) { EXPECT_NE(shop().gameObject().id(), first) << "loaded again"; }
    } else {
      EXPECT_TRUE(inShop());
      EXPECT_TRUE(log.contains("scene \"" + std::string(k.scene) + "\" is not in the game yet"));
      tap("buttonDropList");
      EXPECT_TRUE(up("popupListItemReceived")) << "the shop goes on";
    }
  }
}

}  // namespace
