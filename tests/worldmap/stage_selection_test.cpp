// Choosing a stage on the map: the tap filter, the unlock rule at the tap, the
// confirmation popup's texts and looks, and OK paying and leaving for the battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "tests/worldmap/world_fixture.h"
#include "worldmap/pop_up_confirm_stage.h"

namespace {

using worldtest::C;
using worldtest::WorldTest;

// These tests open stages by their global number, twenty to a location, so 22 is stage 2 of
// location 2. A star on the stage before is what opens a stage, which is why most of them store
// stars before arriving. Results are read from the map's fields, the popup's texts, the
// preferences and battleLoads, which counts entries into the battle. OK takes the energy at once,
// while the battle loads about a second later, so the tests that follow a payment let time run
// before they count loads.
class StageTap : public WorldTest {
 public:
  popUpConfirmStage& confirmation() { return *map().popupConfirmation.find<popUpConfirmStage>(); }
  void closeConfirmation() { tap("buttonCloseConfirmation"); }
};

// The limit is strict and works in both directions: a move of 99 counts, a move of 100 is refused,
// whatever its sign.
TEST_F(StageTap, ATapCountsOnlyWhenTheMapMovedLessThanAHundredSinceTheLastOne) {
  struct Case {
    float moved;
    bool counts;
  };
  for (const Case c : {Case{99, true}, Case{100, false}, Case{-99, true}, Case{-100, false}}) {
    SCOPED_TRACE(c.moved);
    reset();
    setStars(1, 5, 1);
    arriveSettled();
    scrollTo(-150);  // room to move both ways
    step();
    openStage(6);
    ASSERT_TRUE(confirmationShown());
    closeConfirmation();
    EXPECT_EQ(map().popup, "popupConfirmation") << "closing by its own button leaves the register";
    // Measured from -150, where the stage was last tapped: 99 leads to -51 and -100 to -250.
    scrollTo(-150 + c.moved);
    step();
    clearSounds();
    tap(stageButton(6));
    EXPECT_EQ(confirmationShown(), c.counts);
    EXPECT_EQ(plays("clickButton"), c.counts ? 1 : 0) << "a refused tap is silent";
    // A refused tap still stores its position as the new reference, so the second tap at the same
    // place is measured as a move of 0.
    if (!c.counts) {
      tap(stageButton(6));
      EXPECT_TRUE(confirmationShown()) << "the next tap, at rest, counts";
    }
  }
}

// With the map at 0, a stored 99 is a move of 99 and passes, while a stored 150 is refused
// although nobody scrolled.
TEST_F(StageTap, TheFirstTapAfterArrivingIsComparedWithTheStoredScrollPosition) {
  for (const int stored : {99, 150}) {
    SCOPED_TRACE(stored);
    reset();
    setPrefInt(PrefKey::lastPosYWorld, stored);
    setPrefText(PrefKey::selLocation, "grassland");  // no restore: the map stays at 0
    arrive();
    runTo(0.3);
    tap(stageButton(1));
    EXPECT_EQ(confirmationShown(), stored < 100);
  }
}

TEST_F(StageTap, ALockedStageOpensNothingButTakesTheRegister) {
  arriveSettled();
  tap(stageButton(2));
  EXPECT_FALSE(map().isPopUpStageConfirm);
  EXPECT_EQ(plays("clickButton"), 0);
  EXPECT_EQ(map().popup, "popupConfirmation");
  // The key must be absent, not merely 0: a locked stage leaves no trace in the choice the battle
  // reads.
  EXPECT_FALSE(vel::prefs().hasKey(PrefKey::selStage));
}

TEST_F(StageTap, TheStageButtonsCostThreeOnlyAtStageTwentyOfTheFirstThreeLocations) {
  struct Case {
    int global;
    int cost;
  };
  // 80, 100 and 140 are also twentieth stages, but of locations 4, 5 and 7, so they cost 2; 81 is
  // an ordinary first stage.
  for (const Case c : {Case{20, 3}, Case{40, 3}, Case{60, 3}, Case{80, 2}, Case{100, 2}, Case{140, 2}, Case{81, 2}}) {
    SCOPED_TRACE(c.global);
    reset();
    // Both count from 1, hence the shift before dividing: 60 gives location 3, stage 20, and 81
    // gives location 5, stage 1.
    const int location = (c.global - 1) / 20 + 1, stage = (c.global - 1) % 20 + 1;
    // A first stage has no predecessor in its own location; it opens through stage 20 of the
    // location before, so 81 needs a star on stage 20 of location 4.
    if (stage == 1)
      setStars(location - 1, 20, 1);
    else
      setStars(location, stage - 1, 1);
    arriveSettled();
    bringIntoView(c.global);
    openStage(c.global);
    ASSERT_TRUE(confirmationShown());
    EXPECT_EQ(map().battleCost, c.cost);
    EXPECT_EQ(map().confirmedStage, c.global);
    EXPECT_EQ(map().stage, location);
    EXPECT_EQ(prefInt(PrefKey::selStage), stage);
    EXPECT_EQ(textOf("textConfirmationCost"), "Cost : " + std::to_string(c.cost));
  }
}

TEST_F(StageTap, TheConfirmationNamesTheLocationAndTheGlobalStageNumber) {
  setStars(1, 20, 1);
  setStars(2, 1, 2);
  C& c = arriveSettled();
  bringIntoView(22);
  openStage(22);
  EXPECT_EQ(textOf("textConfirmationTitle"), "Go to Bush Forest, stage 22 ?");
  EXPECT_EQ(textOf("textConfirmationCost"), "Cost : 2");
  EXPECT_EQ(prefText(PrefKey::selLocation), "forest");
  EXPECT_EQ(c.location, "Bush Forest");
  for (const char* m : {"popupMonsterBase1", "popupMonsterBase2", "popupMonsterBase3"})
    EXPECT_EQ(spriteOf(m), c.mushroom);
  EXPECT_EQ(spriteOf("popupOKButton"), c.buttonEnable);
  EXPECT_FALSE(object("popupTutorialConfirm").activeSelf()) << "no tutorial hint past step 1";
}

// The popup is filled for the grassland first, so a title, cost or monster left over from stage 3
// would show at stage 45. The stored stage is local: 45 - 40 = 5.
TEST_F(StageTap, ALaterStageRefillsTheWholePopupBeforeItShows) {
  setStars(1, 2, 1);
  setStars(1, 20, 1);
  for (int s = 1; s <= 20; ++s) setStars(2, s, 1);
  setStars(3, 4, 1);
  C& c = arriveSettled();
  openStage(3);
  EXPECT_EQ(textOf("textConfirmationTitle"), "Go to Bouncing Grass, stage 3 ?");
  closeConfirmation();
  bringIntoView(45);
  openStage(45);
  EXPECT_EQ(textOf("textConfirmationTitle"), "Go to Floating River, stage 45 ?");
  EXPECT_EQ(textOf("textConfirmationCost"), "Cost : 2");
  for (const char* m : {"popupMonsterBase1", "popupMonsterBase2", "popupMonsterBase3"}) EXPECT_EQ(spriteOf(m), c.fish);
  EXPECT_EQ(prefText(PrefKey::selLocation), "river");
  EXPECT_EQ(prefInt(PrefKey::selStage), 5);
}

TEST_F(StageTap, ANewPlayersConfirmationPointsAtOk) {
  for (const int step : {0, 1, 5}) {
    SCOPED_TRACE(step);
    reset();
    arriveSettled("stage", step);
    openStage(1);
    EXPECT_EQ(object("popupTutorialConfirm").activeSelf(), step <= 1);
    EXPECT_EQ(textOf("popupTutorialConfirm"), step <= 1 ? "Let's go!" : "");
  }
}

// The payment is immediate, 20 - 2 = 18, but the scroll position is stored only on leaving. The
// two times, 0.96 and 1.02, enclose the one-second wait from both sides.
TEST_F(StageTap, OkPaysTheCostAndLeavesForTheBattleASecondLater) {
  C& c = arriveSettled();
  openStage(1);
  tap("popupOKButton");
  EXPECT_EQ(energy(), 18);
  EXPECT_TRUE(c.loadingWindowAnimator->getBool("isClose"));
  EXPECT_TRUE(c.isLeaving());
  const double okAt = now();
  runTo(okAt + 0.96);
  EXPECT_EQ(battleLoads, 0);
  EXPECT_FALSE(vel::prefs().hasKey(PrefKey::lastPosYWorld));
  runTo(okAt + 1.02);
  EXPECT_EQ(battleLoads, 1);
  EXPECT_EQ(prefInt(PrefKey::lastPosYWorld), 0);
  EXPECT_EQ(prefText(PrefKey::selLocation), "grassland");
  EXPECT_EQ(prefInt(PrefKey::selStage), 1);
  EXPECT_EQ(prefText(PrefKey::previousScreen), "stage") << "the battle writes it, not the map";
}

TEST_F(StageTap, TooLittleEnergyRefusesOkSilentlyUnlessEnergyIsFree) {
  struct Case {
    const char* what;
    int32_t energy;
    bool freeEnergy;
    bool enters;
    int32_t energyAfter;
    const char* cost;
    bool disabledLook;
  };
  // The look of OK and its effect are separate columns: with free energy and none left the button
  // looks disabled and still enters.
  const Case cases[] = {
      {"2 energy on a cost of 3", 2, false, false, 2, "Cost : 3", true},
      {"3 energy on a cost of 3", 3, false, true, 0, "Cost : 3", false},
      {"free energy with none left", 0, true, true, 0, "Cost : 0", true},
      {"free energy with plenty", 10, true, true, 10, "Cost : 0", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    reset();
    // A star on stage 19 opens stage 20, whose cost of 3 puts the first two rows just below and
    // exactly at the limit.
    setStars(1, 19, 1);
    setPlayer(k.energy, k.freeEnergy);
    C& c = arriveSettled();
    bringIntoView(20);
    openStage(20);
    EXPECT_EQ(textOf("textConfirmationCost"), k.cost);
    EXPECT_EQ(spriteOf("popupOKButton"), k.disabledLook ? c.buttonDisable : c.buttonEnable);
    clearSounds();
    tap("popupOKButton");
    runFor(1.1);
    EXPECT_EQ(battleLoads, k.enters ? 1 : 0);
    EXPECT_EQ(energy(), k.energyAfter);
    if (!k.enters) {
      EXPECT_EQ(plays("clickButton"), 0);
      EXPECT_FALSE(c.loadingWindowAnimator->getBool("isClose"));
    }
  }
}

TEST_F(StageTap, ASecondOkPaysAndLoadsNothing) {
  arriveSettled();
  openStage(1);
  tap("popupOKButton");
  // Called directly because a tap might not get through once the curtain closes; the tap after it
  // tries the ordinary way too. A repeated payment would leave 16 energy.
  confirmation().toBattle();  // a second OK before the curtain takes the taps
  tap("popupOKButton");
  // Long enough for a second load, a second after the first, to show up in the count.
  runFor(2);
  EXPECT_EQ(energy(), 18);
  EXPECT_EQ(battleLoads, 1);
}

TEST_F(StageTap, AnEnergyPointFallingDueDuringTheWaitRefundsNothing) {
  setPlayer(19);
  // The point falls due one second from now, inside the wait that follows OK.
  setPrefText(PrefKey::sysNextEnergyTime, vel::formatDateText(localNow().addSeconds(1)));
  arriveSettled();
  openStage(1);
  tap("popupOKButton");
  // Also confirms that the point has not arrived yet: 19 - 2 = 17. It then brings 18, where a lost
  // charge would give 20.
  ASSERT_EQ(energy(), 17);
  runFor(1.1);
  EXPECT_EQ(battleLoads, 1);
  EXPECT_EQ(energy(), 18) << "the point is added to what was left, the charge stays";
}

// The same gesture is tried on both sides of the limit: a drag of 40 still opens the stage, one of
// 150 only scrolls.
TEST_F(StageTap, ADragThatBeginsOnAStageScrollsTheMapAndItsClickMeetsTheFilter) {
  setStars(1, 5, 1);
  C& c = arriveSettled();
  dragFrom(stageButton(6), {0, -40});
  EXPECT_LE(c.scrollPosition(), -40) << "the map followed the finger (and glides on)";
  EXPECT_TRUE(confirmationShown()) << "lifted over its button after a short move: the tap counts";
  closeConfirmation();
  runFor(5);  // the glide after the drag ends
  bringIntoView(6);
  openStage(6);  // at rest: the filter's last position
  closeConfirmation();
  const float rest = c.scrollPosition();
  dragFrom(stageButton(6), {0, -150});
  EXPECT_LE(c.scrollPosition(), rest - 150);
  EXPECT_FALSE(confirmationShown()) << "moved 150 since the last tap: refused";
  // Without this the refusal could not be told from a click that never arrived: the filter's
  // reference moves only if the click reached it.
  EXPECT_LE(c.posPrevContentY, rest - 150) << "the click reached the filter";
}

// The pointer rests on a stage button, which must let the wheel through to the map behind it.
TEST_F(StageTap, TheWheelOverAStageScrollsTheMap) {
  C& c = arriveSettled();
  wheelAt(centreOf(stageButton(1)), 2);
  EXPECT_LT(c.scrollPosition(), 0);
}

}  // namespace
