// The dungeon popups as a player meets them: the paid entry for 4 energy, the free
// entry by a rewarded video with its daily count shared by all seven dungeons, the
// weekend hub, the ads-not-ready popup, and what a second tap or the back key during
// the curtain's second leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/game_manager.h"
#include "engine/base/log.h"
#include "engine/core/analytics.h"
#include "services/ad_simulation.h"
#include "tests/worldmap/world_fixture.h"
#include "worldmap/dungeon_popup.h"
#include "worldmap/pop_up_ads_not_ready.h"
#include "worldmap/pop_up_weekly.h"
#include "worldmap/world_layout.h"

namespace {

using sdk::AdMode;
using worldtest::C;
using worldtest::WorldTest;
namespace DP = DungeonPopups;

// How each popup is opened on the map, beside its row.
struct Dungeon {
  // The same string finds the popup's row in the table through DP::row and labels the failures in
  // SCOPED_TRACE.
  const char* component;
  // A pointer to a method of the map, so it needs a map to be called on, as in (c.*(d.open))().
  void (C::*open)();
};
// The order matters because tests pick entries by index: 0 is Blaze, 1 Bolt, 2 Gaia, 3 Leviathan
// and 5 Christmas. Moving a line would send those tests to another popup, and the cast to
// popUpBlaze in the curtain test would no longer fit its object.
const Dungeon kDungeons[] = {
    {"popUpBlaze", &C::selectDungeonBlaze},
    {"popUpBolt", &C::selectDungeonBolt},
    {"popUpGaia", &C::selectDungeonGaia},
    {"popUpLeviathan", &C::selectDungeonLevi},
    {"popUpMetal", &C::selectDungeonMetal},
    {"popUpEventChristmas", &C::selectEventChristmasPopup},
    {"popUpEventEaster", &C::selectEventEasterPopup},
};

class DungeonPopupsTest : public WorldTest {
 public:
  // The map settled, the day's counters as given (no daily reset on arrival).
  C& arriveToday(int32_t freeEntries = 0) {
    // Both preferences must be written before the arrival. With the stored day equal to today's
    // day of the month, the arrival leaves the free count as given here; a test that moves the
    // clock with setNow does so before calling this.
    setPrefInt(PrefKey::nowDay, localNow().day());
    setPrefInt(PrefKey::countFreeDungeon, freeEntries);
    return arriveSettled();
  }
  // Opens a popup and runs its start-up.
  DungeonPopup& open(const Dungeon& d) {
    // The map is asked for afresh, so the helper also works after a reset or a new arrival, when
    // an older reference would be stale.
    C& c = map();
    (c.*(d.open))();
    step();
    // The row's slot is a pointer to a member of the map, which lets one line serve all seven
    // popups; the lookup by the base type DungeonPopup works whichever concrete popup the slot
    // holds.
    return *(c.*(DP::row(d.component)->slot)).find<DungeonPopup>();
  }
  int32_t freeEntries() { return prefInt(PrefKey::countFreeDungeon); }
  int32_t dailyPaid() { return prefInt(PrefKey::dailyTotalDungeon); }
  int32_t weeklyPaid() { return prefInt(PrefKey::weeklyTotalDungeon); }
  sdk::AdSimulation& ads() { return engine->service<sdk::AdSimulation>(); }
  // Adds up the shows of networks 1 to 3, so that zero means no network was used at all.
  int videoShows() {
    int n = 0;
    for (int network = 1; network <= 3; ++network) n += ads().counts(network).videoShows;
    return n;
  }
};

// Runs 7 popups with 3 energies and 2 free-energy states, 42 entries in all. Free energy waives
// the charge but not the threshold: with 3 energy the cost reads 0 and the entry is still refused.
TEST_F(DungeonPopupsTest, APaidEntryNeedsFourEnergyAndTakesItUnlessEnergyIsFree) {
  for (const Dungeon& d : kDungeons) {
    const DP::Row& row = *DP::row(d.component);
    // 3 is just below the cost, 4 is exactly the cost and must be enough, and 10 leaves a
    // remainder.
    for (const int32_t energyBefore : {3, 4, 10}) {
      for (const bool freeEnergy : {false, true}) {
        SCOPED_TRACE(std::string(d.component) + " energy " + std::to_string(energyBefore) +
                     (freeEnergy ? " free energy" : ""));
        // Every combination starts from a fresh state; otherwise the counters and the stored
        // location of the previous entry would show up in the checks below.
        reset();
        setPlayer(energyBefore, freeEnergy);
        C& c = arriveToday();
        open(d);
        // The free-energy flag is left out on purpose, since the button and the entry depend on
        // the stored energy alone.
        const bool enters = energyBefore > 3;
        EXPECT_EQ(spriteOf(row.paidButton), enters ? c.buttonEnable : c.buttonDisable);
        EXPECT_EQ(textOf(row.costText), freeEnergy ? "Cost : 0" : "Cost : 4");
        clearSounds();
        tap(row.paidButton);
        // 4 becomes 0 and 10 becomes 6; with free energy, or when refused, the amount stays as it
        // was.
        EXPECT_EQ(energy(), enters && !freeEnergy ? energyBefore - 4 : energyBefore);
        // Whether a paid entry raises the daily and weekly totals is a property of the row, so the
        // expectation is read from the table and not assumed for all dungeons.
        const int32_t counted = enters && row.countsPaidEntries ? 1 : 0;
        EXPECT_EQ(dailyPaid(), counted);
        EXPECT_EQ(weeklyPaid(), counted);
        // A refused tap must leave the selection untouched: after the reset the location is empty
        // and the stage 0.
        EXPECT_EQ(prefText(PrefKey::selLocation), enters ? row.locationKey : "");
        EXPECT_EQ(prefInt(PrefKey::selStage), enters ? 1 : 0);
        // An entry writes 4 even under free energy, where nothing is charged; a refused one leaves
        // the map's value of 2.
        EXPECT_EQ(c.battleCost, enters ? 4 : 2);
        EXPECT_EQ(plays("clickButton"), 0) << "no sound either way";
        // The battle loads one second after the tap, so 1.02 seconds is just past the end of the
        // curtain.
        runFor(1.02);
        EXPECT_EQ(battleLoads, enters ? 1 : 0);
      }
    }
  }
}

// The first tap commits the entry. Later taps, direct calls and the back key may close the popup
// but may neither charge again nor cancel the load.
TEST_F(DungeonPopupsTest, ASecondTapOrTheBackKeyDuringTheCurtainChangesNothingMore) {
  setPlayer(20);
  C& c = arriveToday();
  // The cast is valid because entry 0 of kDungeons opens the Blaze popup; the concrete type is
  // needed to call its handlers directly, past the curtain.
  auto& blaze = static_cast<popUpBlaze&>(open(kDungeons[0]));
  tap("buttonDungeonBattleBlaze");
  tap("buttonDungeonBattleBlaze");  // the curtain takes it
  blaze.toDungeonBattleBlaze();     // as if it had not
  // The free road is tried as well; the free count of 0 at the end shows that it was ignored while
  // the map was leaving.
  blaze.toDungeonBattleBlazeAds();
  pressBack();
  // The back key still closes the popup and clears the register, although the departure goes on.
  EXPECT_FALSE(popupShown(c.popupDungeonBlaze));
  EXPECT_EQ(c.popup, "no");
  runFor(1.02);
  EXPECT_EQ(battleLoads, 1) << "the battle still loads, once";
  EXPECT_EQ(energy(), 16) << "4 charged once";
  EXPECT_EQ(dailyPaid(), 1);
  EXPECT_EQ(weeklyPaid(), 1);
  EXPECT_EQ(freeEntries(), 0);
}

// Each cap is tested on both sides: the weekday popup accepts with 2 used and refuses with 3, the
// seasonal one accepts with 9 and refuses with 10.
TEST_F(DungeonPopupsTest, TheFreeEntryStopsAtTheDailyCapAndIsDrawnRefusedFromThere) {
  const struct {
    const char* component;
    int32_t count;
    bool proceeds;
  } cases[] = {
      {"popUpBlaze", 2, true},
      {"popUpBlaze", 3, false},
      {"popUpEventEaster", 9, true},
      {"popUpEventEaster", 10, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.component) + " at " + std::to_string(k.count));
    reset();
    // The third argument turns ads off, so an accepted entry is counted within the tap itself and
    // no video has to be played first.
    setPlayer(20, false, true);
    C& c = arriveToday(k.count);
    const DP::Row& row = *DP::row(k.component);
    for (const Dungeon& d : kDungeons)
      if (d.component == row.component) open(d);
    // The refusal is already visible before the tap, as the button is drawn with the disabled
    // picture once the count has reached the cap.
    EXPECT_EQ(spriteOf(row.adButton), k.proceeds ? WorldLayout::popupPicture("buttonVideo") : c.buttonDisable);
    tap(row.adButton);
    EXPECT_EQ(freeEntries(), k.proceeds ? k.count + 1 : k.count);
    // Checked without running the clock: the map is marked as leaving as soon as the entry is
    // accepted, a second before the battle loads.
    EXPECT_EQ(c.isLeaving(), k.proceeds);
  }
}

TEST_F(DungeonPopupsTest, WithNoAdsTheFreeEntryHappensAtOnceAndStillTellsTheWrappers) {
  for (const Dungeon& d : kDungeons) {
    const DP::Row& row = *DP::row(d.component);
    SCOPED_TRACE(d.component);
    reset();
    setPlayer(20, false, true);
    // Starting from 1 shows that the entry adds to the stored count; a plain write of 1 would fail
    // the check for 2.
    C& c = arriveToday(1);
    DungeonPopup& p = open(d);
    // Created after the popup is open and right before the tap, so the single adsClick expected
    // below belongs to this tap.
    vel::AnalyticsRecorder events(*engine);
    tap(row.adButton);
    EXPECT_EQ(freeEntries(), 2);
    EXPECT_TRUE(c.isLeaving());
    EXPECT_EQ(prefText(PrefKey::selLocation), row.locationKey);
    ASSERT_EQ(events.named("adsClick").size(), 1u);
    EXPECT_EQ(events.named("adsClick")[0].values,
              (vel::AnalyticsValues{{"type", std::string("freeEnter")}, {"isFree", true}}));
    // The category is set on all three wrappers even though none of them is asked for a video,
    // which the zero from videoShows confirms.
    EXPECT_EQ(p.adMobEngine->whereCategory, row.adCategory);
    EXPECT_EQ(p.adUnityEngine->whereCategory, row.adCategory);
    EXPECT_EQ(p.adIron->whereCategory, row.adCategory);
    EXPECT_EQ(videoShows(), 0) << "no video asked for";
    runFor(1.02);
    EXPECT_EQ(battleLoads, 1);
    EXPECT_EQ(energy(), 20);
  }
}

// The networks are asked in the order 1, 2, 3 and the first ready one shows. The order is read
// from the log, the showing from the simulation's counters.
TEST_F(DungeonPopupsTest, TheFirstReadyNetworkShowsTheVideoAndWithNoneTheAdsNotReadyPopupOpens) {
  const struct {
    const char* what;
    AdMode modes[3];
    std::vector<std::string> asked;
    int shows;  // the network that shows, 0 for none
  } cases[] = {
      {"the first ready", {AdMode::Watch, AdMode::Watch, AdMode::Watch}, {"1"}, 1},
      {"the second ready", {AdMode::None, AdMode::Watch, AdMode::Watch}, {"1"}, 2},
      {"the third ready", {AdMode::None, AdMode::None, AdMode::Watch}, {"1", "2 not ready", "3 shows"}, 3},
      {"none ready", {AdMode::None, AdMode::None, AdMode::None}, {"1", "2 not ready", "3 not ready"}, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    reset();
    ads().setModes({k.modes[0], k.modes[1], k.modes[2]});
    setPlayer(20);
    C& c = arriveToday();
    open(kDungeons[2]);
    vel::LogCapture log;
    tap("buttonDungeonFreeGaia");
    // Turns the log into a short list of who was asked. When the second network shows, it leaves
    // none of these four lines, so that case expects just "1" and relies on the show counter.
    std::vector<std::string> asked;
    for (const std::string& l : log.lines()) {
      if (l == "====Check Video is loaded") asked.push_back("1");
      if (l == "Video is not ready") asked.push_back("2 not ready");
      if (l == "no rewarded video available") asked.push_back("3 not ready");
      // rfind with position 0 matches at the very start of the line, so this is a prefix test; the
      // text after the colon varies.
      if (l.rfind("_-_-_-_-_-WHERE:", 0) == 0) asked.push_back("3 shows");
    }
    EXPECT_EQ(asked, k.asked);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(ads().counts(n).videoShows, n == k.shows ? 1 : 0) << "network " << n;
    EXPECT_EQ(popupShown(c.popupWaitAds), k.shows == 0);
    // When a video is shown, the register keeps the dungeon popup's name; the ads-not-ready popup
    // replaces it with its own.
    EXPECT_EQ(c.popup, k.shows == 0 ? "popupWaitAds" : "popupGaia");
    EXPECT_EQ(freeEntries(), 0) << "nothing counted before a video pays";
  }
}

TEST_F(DungeonPopupsTest, AVideoThatPaysEntersItsOwnDungeonWithoutRaisingTheQuestCounters) {
  for (const Dungeon& d : kDungeons) {
    const DP::Row& row = *DP::row(d.component);
    SCOPED_TRACE(d.component);
    reset();
    // Only the first network has a video, and it pays when watched.
    ads().setModes({AdMode::Watch, AdMode::None, AdMode::None});
    setPlayer(20);
    arriveToday();
    open(d);
    tap(row.adButton);
    // Three seconds cover both the video and the curtain's second that starts after it has paid.
    runFor(3);
    EXPECT_EQ(battleLoads, 1);
    EXPECT_EQ(prefText(PrefKey::selLocation), row.locationKey);
    EXPECT_EQ(prefInt(PrefKey::selStage), 1);
    EXPECT_EQ(freeEntries(), 1);
    // A free entry raises the free count but not the daily and weekly totals, which belong to paid
    // entries.
    EXPECT_EQ(dailyPaid(), 0);
    EXPECT_EQ(weeklyPaid(), 0);
    EXPECT_EQ(energy(), 20);
  }
}

TEST_F(DungeonPopupsTest, WeekdayAndSeasonalFreeEntriesShareOneDailyCount) {
  setPlayer(20, false, true);
  // Set once here, since tryEntry calls arriveSettled and not arriveToday: the latter would write
  // the free count back to 0 before every entry, and no cap would ever be reached.
  setPrefInt(PrefKey::nowDay, localNow().day());
  // Each entry leaves the map; the next arrival finds the count as it was left.
  auto tryEntry = [this](const Dungeon& d) {
    // Cleared before each attempt, so that the result tells whether this attempt loaded the battle
    // and not an earlier one.
    battleLoads = 0;
    arriveSettled();
    const DP::Row& row = *DP::row(d.component);
    open(d);
    tap(row.adButton);
    runFor(1.02);
    return battleLoads == 1;
  };
  const Dungeon& weekday = kDungeons[0];
  const Dungeon& christmas = kDungeons[5];
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(tryEntry(weekday)) << "weekday entry " << i;
  EXPECT_FALSE(tryEntry(weekday)) << "a fourth weekday entry";
  // The three weekday entries already count towards the seasonal cap of 10, so exactly 3 + 7 = 10
  // entries fit.
  for (int i = 1; i <= 7; ++i) EXPECT_TRUE(tryEntry(christmas)) << "event entry " << i;
  EXPECT_FALSE(tryEntry(christmas)) << "an eleventh entry of either kind";
  EXPECT_EQ(freeEntries(), 10);
  // The shared count of 10 is also past the weekday cap of 3, so a dungeon that was not entered
  // today is refused too.
  EXPECT_FALSE(tryEntry(kDungeons[3]));
}

TEST_F(DungeonPopupsTest, TheHubOpensTheSameDungeonPopupsAndStaysBeneathThem) {
  setPlayer(20);
  setNow(vel::DateTime::fromParts(2024, 3, 11, 10, 0, 0));  // a Monday: the Blaze button
  C& c = arriveToday();
  tap("dungeonBlaze");
  // Kept for comparing identity later: closing a popup hides its object, and opening it from the
  // hub must bring back that same object.
  vel::GameObject* blaze = c.popupDungeonBlaze.instance();
  ASSERT_NE(blaze, nullptr);
  tap("buttonCloseDungeon");
  EXPECT_EQ(c.popup, "no");
  c.selectDungeonWeekend();
  step();
  // (The Blaze popup's cost line has the same name.)
  EXPECT_EQ(c.popupDungeonWeekend.find<popUpWeekly>()->textCostBlaze->text, "Cost: 4");
  tap("buttonOpenBlaze");
  EXPECT_EQ(c.popupDungeonBlaze.instance(), blaze) << "the same instance";
  EXPECT_EQ(c.popup, "popupBlaze");
  EXPECT_TRUE(reaches("buttonDungeonBattleBlaze")) << "over the hub";
  tap("buttonCloseDungeon");
  EXPECT_TRUE(popupShown(c.popupDungeonWeekend)) << "the hub is still there";
  // The register follows the popup just closed and not what is still visible, so it reads "no"
  // while the hub is open.
  EXPECT_EQ(c.popup, "no");
  tap("buttonOpenMetal");
  EXPECT_EQ(c.popup, "popupMetal");
  // With the Metal popup on top, the back key closes that one and leaves the hub beneath it open.
  pressBack();
  EXPECT_TRUE(popupShown(c.popupDungeonWeekend));
  tap("buttonCloseWeekend");
  EXPECT_FALSE(popupShown(c.popupDungeonWeekend));
  EXPECT_EQ(c.popup, "no");
}

// The hub writes "Cost: 0" without a space before the colon, while the dungeon popups write "Cost
// : 0"; the checks depend on that difference.
TEST_F(DungeonPopupsTest, UnderFreeEnergyTheHubsCostLinesReadZero) {
  setPlayer(20, true);
  C& c = arriveToday();
  c.selectDungeonWeekend();
  step();
  const auto& hub = *c.popupDungeonWeekend.find<popUpWeekly>();
  for (vel::Text* cost : {hub.textCostBlaze, hub.textCostBolt, hub.textCostGaia, hub.textCostLeviathan, hub.textCostMetal})
    EXPECT_EQ(cost->text, "Cost: 0") << cost->gameObject().name();
}

TEST_F(DungeonPopupsTest, TheAdsNotReadyOkWritesTheLoginRegisterValueAndTheBackKeyThenResetsIt) {
  engine->service<sdk::AdSimulation>().setModes({AdMode::None, AdMode::None, AdMode::None});
  setPlayer(20);
  C& c = arriveToday();
  open(kDungeons[1]);
  tap("buttonDungeonFreeBolt");
  ASSERT_TRUE(popupShown(c.popupWaitAds));
  EXPECT_EQ(textOf("textAdsTitle"), "The ads is not ready yet.");
  EXPECT_EQ(textOf("textAdsDesc"), "Please wait a seconds and try again..");
  EXPECT_EQ(textOf("textAdsButtonOK"), "OK");
  EXPECT_TRUE(drawn(&component<vel::Text>("textAdsTitle")));
  clearSounds();
  tap("textAdsButtonOK");
  EXPECT_FALSE(popupShown(c.popupWaitAds));
  // The button writes the login calendar's register value although no login panel is open here;
  // the back key then finds nothing to close and merely sets the register to "no".
  EXPECT_EQ(c.popup, "popupLoginRewardSuccess");
  EXPECT_EQ(plays("clickButton"), 1);
  pressBack();
  EXPECT_EQ(c.popup, "no");
  EXPECT_TRUE(popupShown(c.popupDungeonBolt)) << "the dungeon popup waits beneath";
}

// The ads-not-ready popup is first made over Blaze and the Bolt popup afterwards. Left in creation
// order, Bolt would cover it, so showing it again has to bring it to the front.
TEST_F(DungeonPopupsTest, TheAdsNotReadyPopupShowsOverADungeonPopupMadeAfterIt) {
  engine->service<sdk::AdSimulation>().setModes({AdMode::None, AdMode::None, AdMode::None});
  setPlayer(20);
  C& c = arriveToday();
  open(kDungeons[0]);
  tap("buttonDungeonFreeBlaze");
  tap("textAdsButtonOK");
  tap("buttonCloseDungeon");
  open(kDungeons[1]);
  tap("buttonDungeonFreeBolt");
  ASSERT_TRUE(popupShown(c.popupWaitAds));
  EXPECT_TRUE(reaches("textAdsButtonOK"));
}

TEST_F(DungeonPopupsTest, EachPopupHoldsTheObjectsItsFieldsName) {
  C& c = arriveToday();
  for (const Dungeon& d : kDungeons) {
    const DP::Row& row = *DP::row(d.component);
    SCOPED_TRACE(d.component);
    DungeonPopup& p = open(d);
    // The slot's own object is the root of the search, so equally named objects in other popups
    // cannot satisfy the check.
    vel::GameObject& root = *(c.*(row.slot)).instance();
    EXPECT_EQ(missingIn(root, {std::string(row.costText), std::string(row.paidButton), std::string(row.adButton)}),
              std::vector<std::string>{});
    EXPECT_TRUE(p.tm && p.adMobEngine && p.adUnityEngine && p.adIron);
    (c.*(row.slot)).hide();
  }
  // The Christmas popup's fields and objects carry Metal names, and the names are checked to pin
  // the fields to them.
  const auto& christmas = *c.popupEventChristmas.find<popUpEventChristmas>();
  EXPECT_EQ(christmas.textCostMetal->gameObject().name(), "textCostMetal");
  EXPECT_EQ(christmas.buttonDungeonBattleMetal->name(), "buttonDungeonBattleMetal");
  EXPECT_EQ(christmas.buttonDungeonFreeMetal->name(), "buttonDungeonFreeMetal");

  c.selectDungeonWeekend();
  step();
  const auto& hub = *c.popupDungeonWeekend.find<popUpWeekly>();
  for (vel::Text* t : {hub.textCostBlaze, hub.textCostBolt, hub.textCostGaia, hub.textCostLeviathan, hub.textCostMetal})
    EXPECT_NE(t, nullptr);
  EXPECT_TRUE(hub.tm);
  c.showWaitAds();
  step();
  const auto& wait = *c.popupWaitAds.find<popUpAdsNotReady>();
  EXPECT_TRUE(wait.tm && wait.textAdsTitle && wait.textAdsDesc && wait.textAdsButtonOK);
}

TEST_F(DungeonPopupsTest, TheWeekendBannerOpensTheHub) {
  setNow(vel::DateTime::fromParts(2024, 3, 17, 10, 0, 0));  // a Sunday
  C& c = arriveToday();
  ASSERT_TRUE(shown("bannerWeekly"));
  tap("bannerWeekly");
  EXPECT_TRUE(popupShown(c.popupDungeonWeekend));
  EXPECT_EQ(c.popup, "popupWeekend");
}

// The road into a weekend dungeon through the real battle scene.
class DungeonRoad : public WorldTest {
 public:
  // Registers the game's own scenes, so the tap leads into the real battle, where GameManager can
  // be inspected.
  void registerScenes(vel::Engine& e) override { app::registerGameScenes(e); }
};

TEST_F(DungeonRoad, OnASaturdayTheHubLeadsIntoTheBlazeDungeon) {
  setNow(vel::DateTime::fromParts(2024, 3, 16, 10, 0, 0));
  setPlayer(20);
  // Must match the day of the date set above, the 16th, for the same reason as in arriveToday.
  setPrefInt(PrefKey::nowDay, 16);
  arriveSettled("stage", 5);
  ASSERT_TRUE(shown("dungeonWeekend"));
  // On a weekend the map offers the hub's button in place of the single dungeon's.
  EXPECT_FALSE(shown("dungeonBlaze"));
  tap("dungeonWeekend");
  tap("buttonOpenBlaze");
  tap("buttonDungeonBattleBlaze");
  runFor(1.02);
  ASSERT_EQ(scene().name(), C::kBattleScene);
  const GameManager* gm = scene().findObjectOfType<GameManager>();
  ASSERT_NE(gm, nullptr);
  // The location and stage stored by the popup are what the battle scene starts with.
  EXPECT_EQ(gm->gameLocation, "blaze");
  EXPECT_EQ(gm->gameStage, 1);
  EXPECT_EQ(energy(), 16);
  EXPECT_EQ(prefInt(PrefKey::dailyTotalDungeon), 1);
  EXPECT_EQ(prefInt(PrefKey::weeklyTotalDungeon), 1);
}

}  // namespace
