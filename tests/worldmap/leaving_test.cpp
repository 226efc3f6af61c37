// Leaving the map: the curtain before a battle and before the title, the stored scroll
// position, the navigation buttons (also to screens the game has not got yet), and
// nothing more leaving or paying once the map has started to leave.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/base/log.h"
#include "services/ad_reward_table.h"
#include "tests/worldmap/world_fixture.h"
#include "title/cover_scene.h"

namespace {

using worldtest::C;
using worldtest::WorldTest;

// Checks the departure on both sides of the one-second mark, and the scroll position that is
// stored for the next arrival.
TEST_F(WorldTest, TheBattleLoadsASecondAfterOkWithTheScrollPositionTruncated) {
  struct Case {
    float position;
    int32_t stored;
  };
  // The fraction is cut towards zero and not rounded down: -130.75 is stored as -130, where a
  // floor would give -131, and -0.5 becomes 0.
  for (const Case k : {Case{-130.75f, -130}, Case{-0.5f, 0}, Case{0, 0}}) {
    SCOPED_TRACE(k.position);
    reset();
    setStars(1, 5, 1);
    C& c = arriveSettled();
    scrollTo(k.position);
    step();
    openStage(6);
    tap("popupOKButton");
    EXPECT_TRUE(c.gameLoadingWindow->activeSelf());
    EXPECT_EQ(c.canvas->children().back(), c.gameLoadingWindow) << "brought to the front";
    EXPECT_FALSE(reaches("newStage1_6")) << "the closing curtain takes the taps";
    const double okAt = now();
    // runTo takes an absolute time, hence the stored moment of the tap. At 0.98 seconds nothing
    // has loaded, at 1.0 the battle has, which fixes the delay to within 0.02.
    runTo(okAt + 0.98);
    EXPECT_EQ(battleLoads, 0);
    runTo(okAt + 1.0);
    EXPECT_EQ(battleLoads, 1);
    EXPECT_EQ(prefInt(PrefKey::lastPosYWorld), k.stored);
  }
}

// The title takes the same second as a battle but leaves the curtain alone: both animator flags
// stay false and the window stays inactive.
TEST_F(WorldTest, TheTitleButtonLeavesForTheTitleASecondLater) {
  C& c = arriveSettled();
  clearSounds();
  tap("buttonTitle");
  EXPECT_EQ(plays("clickButton"), 0);
  EXPECT_FALSE(c.loadingWindowAnimator->getBool("isOpen"));
  EXPECT_FALSE(c.loadingWindowAnimator->getBool("isClose"));
  EXPECT_FALSE(c.gameLoadingWindow->activeSelf()) << "neither shown nor brought to the front";
  const double at = now();
  runTo(at + 0.98);
  EXPECT_TRUE(onMap());
  runTo(at + 1.0);
  EXPECT_EQ(scene().name(), kCoverScene);
}

TEST_F(WorldTest, TheNavigationButtonsLeadToTheirScenesOrWarnAndStay) {
  struct Case {
    const char* button;
    const char* scene;
  };
  const Case cases[] = {{"buttonQuest", "QuestScene"},
                        {"buttonStatus", "StatusScene"},
                        {"buttonShop", "ShopScene"},
                        {"buttonInfo", "InfoScene"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.button);
    // Every button is tried without its scene, where it must warn and stay, and with it, where the
    // scene must load.
    for (const bool there : {false, true}) {
      reset();
      // Once the game registers the screen itself, the warning can no longer occur, so that half
      // is skipped.
      if (!there && engine->hasScene(k.scene)) continue;  // that screen is in the game now
      int loads = 0;
      // The counter is captured by reference and lives for this pass of the loop alone, so the
      // scene has to load before the pass ends.
      if (there) engine->registerScene(k.scene, [&loads](vel::Scene&) { ++loads; });
      arriveSettled();
      vel::LogCapture log;
      tap(k.button);
      step();
      EXPECT_EQ(plays("clickButton"), 1);
      EXPECT_EQ(prefText(PrefKey::previousScreen), "stage") << "as the map found it";
      if (there) {
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(scene().name(), k.scene);
      } else {
        EXPECT_TRUE(onMap());
        EXPECT_TRUE(log.contains("scene \"" + std::string(k.scene) + "\" is not in the game yet")) << "named";
        // A failed navigation must not mark the map as leaving, or every later way out would be
        // blocked; opening a stage right after proves that the map still reacts.
        EXPECT_FALSE(map().isLeaving());
        tap("newStage1_1");
        EXPECT_TRUE(confirmationShown()) << "the map goes on";
      }
    }
  }
}

TEST_F(WorldTest, TheMapButtonReloadsTheMapWithoutTheCurtain) {
  // The id is copied because the reload replaces the map object, so a reference to the old map
  // could not be used for the comparison.
  const std::uint64_t before = arriveSettled("battle", 5).gameObject().id();
  runTo(2.5);
  tap("buttonWorldMap");
  step();
  // The map was entered from "battle", so reading "stage" here shows that the button rewrote the
  // value.
  EXPECT_EQ(prefText(PrefKey::previousScreen), "stage");
  EXPECT_NE(map().gameObject().id(), before) << "a new map";
  EXPECT_FALSE(map().gameLoadingWindow->activeSelf());
}

// The ways out are called directly, past the curtain that would swallow real taps, to show that
// the methods themselves refuse once isLeaving is true.
TEST_F(WorldTest, OnceLeavingNothingElseLeavesOrPaysButTheBackKeyStillClosesPopups) {
  C& c = arriveSettled();
  openStage(1);
  tap("popupOKButton");
  ASSERT_TRUE(c.isLeaving());
  // Read after the payment for the stage, so an equal value at the end means that nothing was
  // charged a second time.
  const int32_t energyAfterOk = energy();
  c.toBattle();
  c.toExitCover();
  c.toQuest();
  c.toTaskReward();
  c.toStatus();
  c.toShop();
  c.toInfo();
  c.battleBlazeFreeAds();
  // The false result tells the caller that no second departure was started.
  EXPECT_FALSE(c.startCloseLoadingToBattle());
  EXPECT_EQ(prefText(PrefKey::previousScreen), "stage") << "toQuest wrote nothing";
  pressBack();
  EXPECT_FALSE(confirmationShown()) << "the back key still closes the popup";
  EXPECT_EQ(c.popup, "no");
  runFor(1.5);
  EXPECT_EQ(battleLoads, 1);
  EXPECT_EQ(energy(), energyAfterOk);
  // Still the stage's location; a free Blaze entry that got through would have replaced it and
  // raised the free count.
  EXPECT_EQ(prefText(PrefKey::selLocation), "grassland");
  EXPECT_EQ(prefInt(PrefKey::countFreeDungeon), 0);
}

// The title button blocks the other exits just as a battle does, though it shows no curtain: the
// title still loads and neither battle nor energy is touched.
TEST_F(WorldTest, LeavingForTheTitleAlsoStopsTheOtherWaysOut) {
  C& c = arriveSettled();
  tap("buttonTitle");
  c.battleGaiaFreeAds();
  c.toBattle();
  c.toShop();
  EXPECT_FALSE(c.startCloseLoadingToBattle());
  runFor(1.1);
  EXPECT_EQ(scene().name(), kCoverScene);
  EXPECT_EQ(battleLoads, 0);
  EXPECT_EQ(energy(), 20);
}

class NoBattleYet : public WorldTest {
 public:
  // Uses the game's own scene list, so that hasScene in the test answers for the game itself.
  void registerScenes(vel::Engine& e) override { app::registerGameScenes(e); }
};

TEST_F(NoBattleYet, OkWithoutABattleSceneWarnsAndTheMapStays) {
  // The warning can be provoked only while the battle scene is not registered; with it present the
  // test has nothing to check.
  if (engine->hasScene(C::kBattleScene)) GTEST_SKIP() << "the battle is in the game";
  arriveSettled();
  openStage(1);
  vel::LogCapture log;
  tap("popupOKButton");
  // Runs past the second after which the load is attempted, since the warning comes at that point
  // and not at the tap.
  runFor(1.2);
  EXPECT_TRUE(onMap());
  EXPECT_TRUE(log.contains("scene \"BattleScene\" is not in the game yet"));
}

}  // namespace
