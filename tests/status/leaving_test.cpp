// Leaving the screen and the back key: the navigation buttons (also to screens the game
// has not got yet), the back key's rows through the open-popup register, and the
// sound settings.
#include <string>

#include "engine/base/log.h"
#include "status/status_view.h"
#include "tests/status/status_fixture.h"
#include "title/cover_scene.h"
#include "worldmap/world_scene.h"

namespace {

using statustest::C;
using statustest::StatusTest;

// Checks which ways out of the status screen work and what they leave behind. The back key looks
// up the controller's popup value in a table: a known popup is closed and the value moves on to
// the one beneath or to "no", and "no" leaves for the map. Navigation buttons go to their scene
// directly or, if the game lacks it, log that and stay. The previous-screen preference shows which
// routes record the status screen.
TEST_F(StatusTest, TheBackKeyWithNothingOpenLeavesForTheMapAsTheStatusScreen) {
  // A different value beforehand, so that "status" afterwards proves this press wrote it.
  setPrefText(PrefKey::previousScreen, "stage");
  open();
  clearSounds();
  pressBack();
  EXPECT_EQ(scene().name(), kWorldScene);
  EXPECT_EQ(prefText(PrefKey::previousScreen), "status");
  EXPECT_EQ(plays("clickButton"), 0) << "no row plays a click";
}

TEST_F(StatusTest, TheBackKeyClosesThePopupTheRegisterNames) {
  struct Row {
    const char* registerValue;
    const char* popup;  // shown before the press
    const char* after;
  };
  // A confirmation returns to the popup it was opened from, so a second press can close that one
  // too. The other rows end at "no".
  const Row rows[] = {
      {"newEnhancePopup", "newEnhancePopup", "no"},
      {"popupUpConfirmationEnhance", "popupUpConfirmationEnhance", "newEnhancePopup"},
      {"popupUpConfirmationSell", "popupUpConfirmationSell", "popupInfo"},
      {"popupInfo", "popupInfo", "no"},
      {"popupUpLevelup", "popupUpLevelup", "no"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.registerValue);
    reset();
    C& c = open();
    // The popup is shown without its own button, so the register has to be set by hand on the next
    // line. The back key goes by that value.
    StatusView::show(&object(r.popup), true);
    c.popup = r.registerValue;
    clearSounds();
    pressBack();
    EXPECT_TRUE(onStatus());
    EXPECT_FALSE(onScreen(r.popup));
    EXPECT_EQ(c.popup, r.after);
    EXPECT_EQ(plays("clickButton"), 0);
  }
  // Every row of the table is one of these, or the one that leaves.
  EXPECT_EQ(C::backKeyTable().size(), std::size(rows) + 1);
}

TEST_F(StatusTest, TheBackKeyActsOnTheRegisterOnlyUnderTheResetPopup) {
  setPlayer([](PlayerData& p) { p.gem = 1000; });
  C& c = open();
  tap("buttonBuild");
  tap("buttonResetStat");
  // The build popup beneath is the registered one, so it closes first and the reset popup stays
  // up.
  pressBack();
  EXPECT_FALSE(onScreen("popupUpLevelup"));
  EXPECT_TRUE(onScreen("popupUpResetStatPoint")) << "not registered: its own buttons close it";
  EXPECT_EQ(c.popup, "no");
  tap("buttonResetBack");
  // The register is already "no", so this press leaves the screen.
  pressBack();
  EXPECT_EQ(scene().name(), kWorldScene);
}

TEST_F(StatusTest, AValueTheTableDoesNotKnowLeavesEverythingAsItIs) {
  C& c = open();
  // An unknown value must not fall through to leaving, which would drop the player out of whatever
  // is open.
  c.popup = "popupSomethingElse";
  pressBack();
  EXPECT_TRUE(onStatus());
  EXPECT_EQ(c.popup, "popupSomethingElse");
}

TEST_F(StatusTest, TheNavigationButtonsClickAndOnlyTheMapButtonWritesThePreviousScreen) {
  struct Case {
    const char* button;
    std::string_view scene;
    const char* previous;
  };
  const Case cases[] = {{"buttonWorldMap", kWorldScene, "status"}, {"buttonStatus", kStatusScene, "stage"},
                        {"buttonTitle", kCoverScene, "stage"},     {"buttonQuest", "QuestScene", "stage"},
                        {"buttonShop", "ShopScene", "stage"},      {"buttonInfo", "InfoScene", "stage"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.button);
    reset();
    // Asked of the engine instead of fixed in the table, so a case moves to the other branch once
    // its scene exists.
    const bool there = engine->hasScene(k.scene);
    setPrefText(PrefKey::previousScreen, "stage");
    // Reloading the status scene keeps its name, so a new object id is what proves that it was
    // loaded again.
    const std::uint64_t screen = open().gameObject().id();
    vel::LogCapture log;
    tap(k.button);
    step();
    EXPECT_EQ(prefText(PrefKey::previousScreen), k.previous);
    if (there) {
      EXPECT_EQ(scene().name(), k.scene);
      if (k.scene == kStatusScene) {
        EXPECT_NE(controller().gameObject().id(), screen) << "loaded again";
      }
    } else {
      EXPECT_TRUE(onStatus());
      EXPECT_TRUE(log.contains("scene \"" + std::string(k.scene) + "\" is not in the game yet"));
      EXPECT_EQ(plays("clickButton"), 1);
      // A refused change of scene must not leave the screen deaf to taps.
      tap("buttonBuild");
      EXPECT_TRUE(onScreen("popupUpLevelup")) << "the screen goes on";
    }
  }
}

TEST_F(StatusTest, TheSoundSettingSetsTheFourSoundsVolumes) {
  for (const int32_t enabled : {0, 1}) {
    SCOPED_TRACE(enabled);
    reset();
    player();  // the first run is over: it switches the sounds on
    // The setting is written before opening, as the screen takes its volumes from it: 0 is silent,
    // 1 is full.
    setPrefInt(PrefKey::soundEnable, enabled);
    open();
    for (const char* s : {"soundClick", "soundTyping", "enhanceSuccessAudio", "sellSuccessAudio"})
      EXPECT_FLOAT_EQ(component<vel::AudioSource>(s).volume(), static_cast<float>(enabled)) << s;
  }
}

}  // namespace
