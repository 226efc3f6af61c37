/*
 * Runs the menu header in a real scene against a fake clock, a temporary save directory and
 * emptied preferences. At start-up the header adds the energy that fell due, runs the daily and
 * weekly resets and fills its texts; while the scene stays open it goes on refilling from frame to
 * frame. Its state is split between the player and reward files and a set of preference keys, so
 * most tests write both, start the menu and read both back. Time moves only when a test moves it,
 * which makes the due times exact. The last tests cover unreadable dates, start order and the shop
 * button.
 */
#include "data/load_game_info.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/menu_header.h"
#include "data/player_changes.h"
#include "data/pref_keys.h"
#include "data/save_defaults.h"
#include "data/save_files.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/prefs.h"
#include "engine/core/engine.h"
#include "engine/render/canvas.h"
#include "engine/render/input.h"
#include "engine/render/rect_transform.h"
#include "tests/data/temp_data_dir.h"

namespace {

const std::string_view kDailyKeys[] = {"countRevive", "countReward", "countPlayNext", "countPlayRetry",
                                       "countFreeDungeon", "DailyTotalWIN", "DailyGet1", "DailyTotalDungeon",
                                       "DailyGet2"};
const std::string_view kWeeklyKeys[] = {"WeeklyTotalWIN", "WeeklyGet1", "WeeklyTotalDungeon",
                                        "WeeklyGet2", "WeeklyTotalRare", "WeeklyGet3"};

// Throws on a text it cannot parse, so a mistyped date stops the test instead of running it at
// some other time.
vel::DateTime date(const char* text) {
  auto t = vel::parseDateText(text);
  if (!t) throw std::invalid_argument(std::string("bad test date ") + text);
  return *t;
}

// A menu scene of its own: a canvas holding the header template, and optionally a
// screen controller created before the header.
class MenuHeaderTest : public TempDataDirTest {
 protected:
  void SetUp() override {
    TempDataDirTest::SetUp();
    vel::prefs().deleteAll();
    // The fake clock goes in before the engine exists, so nothing the engine or its scenes do can
    // read the real time.
    vel::setClock(clock);
    engine = std::make_unique<vel::Engine>();
    engine->registerScene("MenuTestScene", [this](vel::Scene& s) {
      // Looked up when the scene loads, not when it is registered, so a test may still set
      // beforeHeader after SetUp as long as it does so before startMenu.
      if (beforeHeader) beforeHeader(s);
      auto& canvas = s.createObject("Canvas");
      canvas.addComponent<vel::Canvas>();
      s.instantiate(menuHeaderTemplate(), {}, 0, &canvas);
    });
    // An empty target scene, needed so that the shop button has somewhere to go.
    engine->registerScene("ShopScene", [](vel::Scene&) {});
  }
  void TearDown() override {
    // The engine goes first, while the clock and the save directory its objects use are still in
    // place.
    engine.reset();
    vel::setClock(nullptr);
    vel::prefs().deleteAll();
    TempDataDirTest::TearDown();
  }

  void at(const char* text) { clock->set(date(text)); }

  // Loads the menu scene and runs its first frame (the header's start-up).
  LoadGameInfo& startMenu() {
    // Every call builds the scene anew. A header reference from an earlier call belongs to the
    // scene this one replaces and must not be used again.
    engine->loadSceneNow("MenuTestScene");
    engine->step();
    auto* h = engine->scene().findObjectOfType<LoadGameInfo>();
    // GoogleTest's ASSERT macros work only in functions returning void, hence an exception here.
    if (!h) throw std::logic_error("no header in the menu scene");
    return *h;
  }

  static void savePlayer(int32_t energy, bool freeEnergy = false) {
    // Starts from the new-player defaults and overwrites the file. The refill keys in the
    // preferences are left alone, so a test that depends on them has to set them itself.
    PlayerData p = SaveDefaults::newPlayer();
    p.energy = energy;
    p.isFreeEnergy = freeEnergy;
    SaveSystem::saveRecord(p);
  }
  static void changeEnergy(int32_t delta) {
    // Energy is the tenth argument. The change goes straight to the saved player, and the header
    // does not hear of it until it reads the file again.
    SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, 0, delta, 0, false, false);
  }

  // Stands still on a Wednesday at 10:00 until a test sets or advances it.
  std::shared_ptr<vel::FakeClock> clock = std::make_shared<vel::FakeClock>(date("03/13/2024 10:00:00"));
  std::unique_ptr<vel::Engine> engine;
  std::function<void(vel::Scene&)> beforeHeader;
};

// ---- the start-up: refill, daily reset, weekly reset ----

// 03/13/2024 is a Wednesday; its week ends on Sunday 03/17/2024.
struct Before {
  bool newInstall = false;  // no save file and no preference yet
  const char* now = "03/13/2024 10:00:00";
  int32_t energy = 20;
  bool freeEnergy = false;
  // The energy recorded at the last change. A value of 20, a full bar, makes the start-up refill
  // add one point fewer.
  int32_t lastEnergy = 0;
  const char* nextEnergyTime = "";  // "" = never written
  const char* lastAddedTime = "";
  // Only the day of the month, equal to the day of the default now, so that a row runs no daily
  // reset unless it asks for one.
  int32_t nowDay = 13;
  const char* nowWeek = "03/17/2024 00:00:00";
  // One value per login day: 2 is claimed, 1 can be claimed, 0 is not open yet.
  RewardData calendar{2, 2, 1, 0, 0, 0, 0};
  int32_t loginRewardSeq = 3;
  int32_t specialItemSeq = 2;
};
struct After {
  // The defaults describe a start at which nothing happens, so a row lists only what should differ
  // from that.
  int32_t energy = 20;
  const char* energyText = "20/20";
  const char* timerText = "(Full)";
  const char* nextEnergyTime = nullptr;  // nullptr = not looked at
  bool refillGoesOn = false;             // still running one frame after the start
  // When true, the stored day must become today and the daily counters 0. When false, both must
  // keep what the test wrote.
  bool dailyReset = false;
  RewardData calendar{2, 2, 1, 0, 0, 0, 0};
  int32_t loginRewardSeq = 3;
  bool weeklyReset = false;
  const char* nowWeek = "03/17/2024 00:00:00";
  int32_t specialItemSeq = 2;
};
struct StartCase {
  const char* name;
  Before before;
  After after;
};

const RewardData kAllClaimed{2, 2, 2, 2, 2, 2, 2};
const RewardData kNewCycle{1, 0, 0, 0, 0, 0, 0};

// A point falls due every three minutes. In the first row points were due at 10:00, 10:03 and
// 10:06, so by 10:07:30 energy goes from 17 to 20 and the next time is 10:09. A full lastEnergy
// drops one of the three, giving 19. In the clock row the last refill at 10:05 lies after the due
// time of 10:00, so counting starts from 10:05: one point, next at 10:08. A due time equal to now
// adds nothing, because it has to lie in the past.
const StartCase kStartCases[] = {
    {"three points due from a bar below full",
     {.now = "03/13/2024 10:07:30", .energy = 17, .lastEnergy = 17, .nextEnergyTime = "03/13/2024 10:00:00",
      .lastAddedTime = "03/13/2024 09:40:00"},
     {.energy = 20, .nextEnergyTime = "03/13/2024 10:09:00"}},
    {"the last change made from a full bar adds one point fewer",
     {.now = "03/13/2024 10:07:30", .energy = 17, .lastEnergy = 20, .nextEnergyTime = "03/13/2024 10:00:00",
      .lastAddedTime = "03/13/2024 09:40:00"},
     {.energy = 19, .energyText = "19/20", .timerText = "01:30", .nextEnergyTime = "03/13/2024 10:09:00",
      .refillGoesOn = true}},
    {"a point due exactly now is not added yet",
     {.now = "03/13/2024 10:07:30", .energy = 15, .lastEnergy = 15, .nextEnergyTime = "03/13/2024 10:07:30",
      .lastAddedTime = "03/13/2024 10:04:30"},
     {.energy = 15, .energyText = "15/20", .timerText = "00:00", .nextEnergyTime = "03/13/2024 10:07:30",
      .refillGoesOn = true}},
    {"points count from the last refill when the clock was turned back",
     {.now = "03/13/2024 10:07:30", .energy = 17, .lastEnergy = 17, .nextEnergyTime = "03/13/2024 10:00:00",
      .lastAddedTime = "03/13/2024 10:05:00"},
     {.energy = 18, .energyText = "18/20", .timerText = "00:30", .nextEnergyTime = "03/13/2024 10:08:00",
      .refillGoesOn = true}},
    {"energy above the bar: no refill, due time moved to now",
     {.now = "03/13/2024 10:07:30", .energy = 25, .nextEnergyTime = "03/13/2024 08:00:00"},
     {.energy = 25, .energyText = "25/20", .nextEnergyTime = "03/13/2024 10:07:30"}},
    {"free energy shows FREE and refills all the same",
     {.now = "03/13/2024 10:07:30", .energy = 17, .freeEnergy = true, .lastEnergy = 17,
      .nextEnergyTime = "03/13/2024 10:00:00", .lastAddedTime = "03/13/2024 09:40:00"},
     {.energy = 20, .energyText = "FREE", .nextEnergyTime = "03/13/2024 10:09:00"}},
    {"a new install runs the daily reset and sets the coming Sunday",
     {.newInstall = true, .now = "03/13/2024 10:07:30"},
     {.nextEnergyTime = "03/13/2024 10:07:30", .dailyReset = true, .calendar = SaveDefaults::loginCalendar(),
      .loginRewardSeq = 0, .specialItemSeq = 0}},
    {"a new install on a Sunday stores that Sunday",
     {.newInstall = true, .now = "03/24/2024 09:00:00"},
     {.dailyReset = true, .calendar = SaveDefaults::loginCalendar(), .loginRewardSeq = 0,
      .nowWeek = "03/24/2024 00:00:00", .specialItemSeq = 0}},
    {"a fully claimed calendar starts a new cycle, week set 7 back to 1",
     {.nowDay = 12, .calendar = kAllClaimed, .loginRewardSeq = 7},
     {.dailyReset = true, .calendar = kNewCycle, .loginRewardSeq = 1}},
    {"a new cycle moves week set 3 to 4", {.nowDay = 12, .calendar = kAllClaimed, .loginRewardSeq = 3},
     {.dailyReset = true, .calendar = kNewCycle, .loginRewardSeq = 4}},
    {"a new cycle moves an unset week set to 1", {.nowDay = 12, .calendar = kAllClaimed, .loginRewardSeq = 0},
     {.dailyReset = true, .calendar = kNewCycle, .loginRewardSeq = 1}},
    {"a damaged week set at the top of the range does not wrap around",
     {.nowDay = 12, .calendar = kAllClaimed, .loginRewardSeq = INT32_MAX},
     {.dailyReset = true, .calendar = kNewCycle, .loginRewardSeq = INT32_MAX}},
    {"day 3 claimed makes day 4 claimable", {.nowDay = 12, .calendar = {2, 2, 2, 0, 0, 0, 0}},
     {.dailyReset = true, .calendar = {2, 2, 2, 1, 0, 0, 0}}},
    {"nothing claimed leaves day 1 claimable", {.nowDay = 12, .calendar = {1, 0, 0, 0, 0, 0, 0}},
     {.dailyReset = true, .calendar = {1, 0, 0, 0, 0, 0, 0}}},
    {"the same day runs no daily reset", {.nowDay = 13, .calendar = {2, 2, 2, 0, 0, 0, 0}},
     {.calendar = {2, 2, 2, 0, 0, 0, 0}}},
    {"the same day number of a later month is not a new day",
     {.now = "04/13/2024 10:00:00", .nowDay = 13, .nowWeek = "04/14/2024 00:00:00"},
     {.nowWeek = "04/14/2024 00:00:00"}},
    {"a start on the stored Sunday runs no weekly reset",
     {.now = "03/17/2024 23:59:59", .nowDay = 17}, {}},
    {"the Monday after runs it and stores the next Sunday",
     {.now = "03/18/2024 00:00:00", .nowDay = 18},
     {.weeklyReset = true, .nowWeek = "03/24/2024 00:00:00", .specialItemSeq = 3}},
    {"the weekly special item 6 becomes 7",
     {.now = "03/18/2024 08:00:00", .nowDay = 18, .specialItemSeq = 6},
     {.weeklyReset = true, .nowWeek = "03/24/2024 00:00:00", .specialItemSeq = 7}},
    {"the weekly special item 7 wraps to 0",
     {.now = "03/18/2024 08:00:00", .nowDay = 18, .specialItemSeq = 7},
     {.weeklyReset = true, .nowWeek = "03/24/2024 00:00:00", .specialItemSeq = 0}},
};

TEST_F(MenuHeaderTest, StartUpRefillsAndResetsAsTheTableSays) {
  for (const StartCase& c : kStartCases) {
    SCOPED_TRACE(c.name);
    // Files and preferences from the previous row would otherwise decide this one, and the
    // new-install rows need both to be absent.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    vel::prefs().deleteAll();
    const Before& b = c.before;
    const After& a = c.after;
    at(b.now);
    // For a new install nothing is written, so the header has to cope with a missing player file,
    // calendar and keys.
    if (!b.newInstall) {
      savePlayer(b.energy, b.freeEnergy);
      SaveSystem::saveRecord(b.calendar);
      setPrefInt(PrefKey::lastEnergy, b.lastEnergy);
      // Tests the first character: an empty text leaves the key unwritten, which is not the same
      // as storing an empty value.
      if (*b.nextEnergyTime) setPrefText(PrefKey::sysNextEnergyTime, b.nextEnergyTime);
      if (*b.lastAddedTime) setPrefText(PrefKey::sysLastAddedTime, b.lastAddedTime);
      setPrefInt(PrefKey::nowDay, b.nowDay);
      setPrefText(PrefKey::nowWeek, b.nowWeek);
      setPrefInt(PrefKey::loginRewardSeq, b.loginRewardSeq);
      setPrefInt(PrefKey::specialItemSeq, b.specialItemSeq);
      // Any value other than 0 would do. It makes a reset to 0 visible and also shows when a
      // counter was left alone.
      for (auto k : kDailyKeys) setPrefInt(k, 3);
      for (auto k : kWeeklyKeys) setPrefInt(k, 3);
    }

    LoadGameInfo& h = startMenu();
    // The saved file, the header's own copy and the text on screen are compared separately, since
    // each could fall behind the others. With free energy the text reads FREE while the number
    // still refills.
    EXPECT_EQ(SaveSystem::LoadPlayer().energy, a.energy);
    EXPECT_EQ(h.totalEnergy, a.energy);
    EXPECT_EQ(h.textEnergy->text, a.energyText);
    EXPECT_EQ(h.textTimer->text, a.timerText);
    if (a.nextEnergyTime) {
      EXPECT_EQ(prefText(PrefKey::sysNextEnergyTime), a.nextEnergyTime);
    }

    const vel::DateTime now = vel::localNow();
    // Only day numbers are compared by the header, so 04/13 after a stored 13 from March counts as
    // the same day and runs no reset.
    EXPECT_EQ(prefInt(PrefKey::nowDay), a.dailyReset ? now.day() : b.nowDay);
    if (!b.newInstall) {
      for (auto k : kDailyKeys) EXPECT_EQ(prefInt(k), a.dailyReset ? 0 : 3) << k;
    }
    // A reset opens the day after the last claimed one: {2, 2, 2, 0, ...} becomes {2, 2, 2, 1,
    // ...}. After seven claimed days it starts over at {1, 0, ...} and moves the week set on.
    EXPECT_EQ(SaveSystem::LoadReward(), a.calendar);
    EXPECT_EQ(prefInt(PrefKey::loginRewardSeq), a.loginRewardSeq);

    // The stored Sunday belongs to its week up to the last second: 03/17 at 23:59:59 resets
    // nothing, while 03/18 at 00:00:00 does and stores 03/24.
    EXPECT_EQ(prefText(PrefKey::nowWeek), a.nowWeek);
    if (!b.newInstall) {
      for (auto k : kWeeklyKeys) EXPECT_EQ(prefInt(k), a.weeklyReset ? 0 : 3) << k;
    }
    // The item number runs through 0 to 7, so 6 becomes 7 and 7 goes back to 0.
    EXPECT_EQ(prefInt(PrefKey::specialItemSeq), a.specialItemSeq);

    // A refill that has filled the bar ends only on a following frame, so its state is checked
    // after one more step.
    engine->step();
    EXPECT_EQ(h.isRefillRunning(), a.refillGoesOn);
    EXPECT_EQ(SaveSystem::LoadPlayer().energy, a.energy) << "the clock stood still: nothing more is added";
  }
}

// ---- the refill while the scene is open ----

TEST_F(MenuHeaderTest, RefillAddsEachPointAsItFallsDueAndStopsWhenFull) {
  savePlayer(18);
  // Equal to the saved energy and below the bar, so the one-point deduction for a full bar stays
  // out of this test.
  setPrefInt(PrefKey::lastEnergy, 18);
  setPrefText(PrefKey::sysNextEnergyTime, "03/13/2024 10:03:00");
  setPrefText(PrefKey::sysLastAddedTime, "03/13/2024 10:00:00");
  LoadGameInfo& h = startMenu();
  EXPECT_EQ(h.textTimer->text, "03:00");

  // Now 10:02:59.5. Half a second is left, which the text cuts down to 00:00 although the point is
  // not due yet.
  clock->advanceSeconds(179.5);
  engine->step();
  EXPECT_EQ(h.textTimer->text, "00:00");
  EXPECT_EQ(SaveSystem::LoadPlayer().energy, 18);

  clock->advanceSeconds(1);  // 10:03:00.5: the first point is due
  engine->step();
  EXPECT_EQ(SaveSystem::LoadPlayer().energy, 19);
  EXPECT_EQ(h.textEnergy->text, "19/20");
  // 179.5 seconds remain until 10:06:00, shown as 02:59. The due time moves on from the old due
  // time and not from the current one, so the extra half second is not lost.
  EXPECT_EQ(h.textTimer->text, "02:59");
  EXPECT_EQ(prefText(PrefKey::sysNextEnergyTime), "03/13/2024 10:06:00");
  EXPECT_EQ(prefText(PrefKey::sysLastAddedTime), "03/13/2024 10:03:00");
  // Holds the energy before the point was added, 18 and not 19.
  EXPECT_EQ(prefInt(PrefKey::lastEnergy), 18);

  // Reaches 10:13:00.5, past the due times 10:06, 10:09 and 10:12. Three points are due but only
  // one fits into the bar.
  clock->advanceSeconds(600);
  engine->step();
  EXPECT_EQ(SaveSystem::LoadPlayer().energy, 20) << "never above the bar";
  EXPECT_EQ(h.textTimer->text, "(Full)");
  engine->step();
  EXPECT_FALSE(h.isRefillRunning());

  // Spent inside the scene: the refill is over for this scene.
  changeEnergy(-5);
  // Reading the file again refreshes the texts but does not start the refill again, so the
  // following hour adds nothing.
  h.loadGameInfoData();
  clock->advanceSeconds(3600);
  engine->run(3);
  EXPECT_EQ(SaveSystem::LoadPlayer().energy, 15);
  EXPECT_EQ(h.textEnergy->text, "15/20");
}

// Another screen changed the saved energy without refreshing the header, then a
// point fell due: the change is kept and the bar is not overfilled.
struct BehindCase {
  const char* name;
  int32_t change;
  double wait;  // seconds after the start
  int32_t energy;
  const char* energyText;
  const char* timerText;
};
// All rows start at 15. After the spend, 15 - 5 = 10 and the point due at 10:03 gives 11. After
// the gain, 18 and the four points due by 10:15 would make 22, so the bar stops it at 20. At 25
// nothing is added and nothing is taken away.
const BehindCase kBehindCases[] = {
    {"a spend is kept", -5, 181, 11, "11/20", "02:59"},
    {"a gain is topped up to the bar, not past it", 3, 900, 20, "20/20", "(Full)"},
    {"a trade above the bar is left alone", 10, 900, 25, "25/20", "(Full)"},
};

TEST_F(MenuHeaderTest, ChangesMadeBehindTheHeadersBackAreKept) {
  for (const BehindCase& c : kBehindCases) {
    SCOPED_TRACE(c.name);
    vel::prefs().deleteAll();
    at("03/13/2024 10:00:00");
    savePlayer(15);
    setPrefInt(PrefKey::lastEnergy, 15);
    setPrefText(PrefKey::sysNextEnergyTime, "03/13/2024 10:03:00");
    setPrefText(PrefKey::sysLastAddedTime, "03/13/2024 10:00:00");
    LoadGameInfo& h = startMenu();
    EXPECT_EQ(h.textEnergy->text, "15/20");

    // Changes the file only, while the header still holds 15. Adding the due point to that old
    // copy would save 16 and undo the spend, so the refill has to start from the saved value.
    changeEnergy(c.change);
    clock->advanceSeconds(c.wait);
    engine->step();
    EXPECT_EQ(SaveSystem::LoadPlayer().energy, c.energy);
    EXPECT_EQ(h.textEnergy->text, c.energyText);
    EXPECT_EQ(h.textTimer->text, c.timerText);
  }
}

// ---- the countdown ----

struct TimerCase {
  int32_t energy;
  double secondsLeft;
  const char* text;
};
// Whole hours are dropped: 3725 seconds is 1 hour, 2 minutes and 5 seconds, shown as 02:05.
// Fractions are cut off, overdue times show 00:00, and from 20 energy upwards the text is (Full)
// whatever the time says.
const TimerCase kTimerCases[] = {
    {19, 90, "01:30"},   {19, 179.5, "02:59"}, {19, 0.4, "00:00"},    {19, 0, "00:00"},
    {19, -30, "00:00"},  {0, -3600, "00:00"},  {19, 3725, "02:05"},   {20, 90, "(Full)"},
    {25, -30, "(Full)"},
};

TEST_F(MenuHeaderTest, TimerShowsMinutesAndSecondsLeftAndNeverGoesBelowZero) {
  auto& o = engine->scene().createObject("header");  // never started: only the display
  auto& h = o.addComponent<LoadGameInfo>();
  auto& text = o.addComponent<vel::Text>();
  // The one text the countdown writes to. The other text fields stay unset, as neither start-up
  // nor a full refresh runs here.
  h.textTimer = &text;
  for (const TimerCase& c : kTimerCases) {
    SCOPED_TRACE(std::to_string(c.energy) + " energy, " + std::to_string(c.secondsLeft) + " s left");
    h.totalEnergy = c.energy;
    // Measured from the fake clock, which does not move before UpdateTimer reads it, so the
    // difference is exactly secondsLeft.
    h.nextEnergyTime = vel::localNow().addSeconds(c.secondsLeft);
    h.UpdateTimer();
    EXPECT_EQ(text.text, c.text);
  }
}

// ---- the weekly reset across a year end ----

struct WeekStep {
  const char* now;
  const char* storedBefore;  // nullptr = as the previous start left it
  bool reset;
  const char* storedAfter;
};
// Each row builds on the stored date of the one before. On 01/02/2025 the stored Sunday 12/29/2024
// has passed, so the reset runs although it is Thursday, and the new date is 01/05/2025. The
// fourth row goes back to December and drops the stored date, and a missing date is filled in
// without a reset.
const WeekStep kYearEnd[] = {
    {"12/28/2024 12:00:00", nullptr, false, "12/29/2024 00:00:00"},  // Saturday: the coming Sunday
    {"12/29/2024 18:00:00", nullptr, false, "12/29/2024 00:00:00"},
    {"01/02/2025 09:00:00", nullptr, true, "01/05/2025 00:00:00"},   // the week's Monday was skipped
    {"12/30/2024 09:00:00", "", false, "01/05/2025 00:00:00"},       // a week ending next year
    {"12/31/2024 09:00:00", nullptr, false, "01/05/2025 00:00:00"},
    {"01/05/2025 23:00:00", nullptr, false, "01/05/2025 00:00:00"},
    {"01/06/2025 00:00:01", nullptr, true, "01/12/2025 00:00:00"},
};

TEST_F(MenuHeaderTest, WeeklyResetCountsWeeksAcrossTheYearEnd) {
  savePlayer(20);
  // Starts at 0 because no item number is stored yet, then goes up only in rows that expect a
  // reset, so an extra or skipped reset also shows in every later row.
  int32_t expectedSeq = 0;
  for (const WeekStep& s : kYearEnd) {
    SCOPED_TRACE(s.now);
    at(s.now);
    if (s.storedBefore) setPrefText(PrefKey::nowWeek, s.storedBefore);
    // Written again for each row, since a reset in the row before has left the counters at 0.
    for (auto k : kWeeklyKeys) setPrefInt(k, 2);
    startMenu();
    if (s.reset) ++expectedSeq;
    EXPECT_EQ(prefText(PrefKey::nowWeek), s.storedAfter);
    EXPECT_EQ(prefInt(PrefKey::specialItemSeq), expectedSeq);
    for (auto k : kWeeklyKeys) EXPECT_EQ(prefInt(k), s.reset ? 0 : 2) << k;
  }
}

// ---- daily reset: once a day, calendar file first ----

TEST_F(MenuHeaderTest, SecondStartOnTheSameDayLeavesTheDayAlone) {
  savePlayer(20);
  // One day behind the clock's 13, so the first start runs the reset and opens day 2.
  setPrefInt(PrefKey::nowDay, 12);
  SaveSystem::saveRecord(RewardData{.getLogin1 = 2});
  startMenu();
  EXPECT_EQ(SaveSystem::LoadReward(), (RewardData{.getLogin1 = 2, .getLogin2 = 1}));

  // The player claims day 2 and uses a revive; later that day a menu starts again.
  SaveSystem::saveRecord(RewardData{.getLogin1 = 2, .getLogin2 = 2});
  setPrefInt(PrefKey::countRevive, 2);
  // Still the 13th. A second reset here would open day 3 early and give the used revive back.
  at("03/13/2024 23:30:00");
  startMenu();
  EXPECT_EQ(SaveSystem::LoadReward(), (RewardData{.getLogin1 = 2, .getLogin2 = 2}));
  EXPECT_EQ(prefInt(PrefKey::countRevive), 2);

  // Ten minutes past midnight is enough: the stored day 13 no longer matches, so day 3 opens and
  // the revive counter returns to 0.
  at("03/14/2024 00:10:00");
  startMenu();
  EXPECT_EQ(SaveSystem::LoadReward(), (RewardData{.getLogin1 = 2, .getLogin2 = 2, .getLogin3 = 1}));
  EXPECT_EQ(prefInt(PrefKey::countRevive), 0);
}

TEST_F(MenuHeaderTest, DamagedCalendarFileStopsTheDailyResetBeforeAnyKeyChanges) {
  savePlayer(20);
  setPrefInt(PrefKey::nowDay, 12);
  for (auto k : kDailyKeys) setPrefInt(k, 3);
  // The braces around the stream below close it at once, so the bytes are on disk before the
  // header reads the file.
  const auto reward = SaveSystem::saveFilePath("/reward.wps");
  { std::ofstream(reward, std::ios::binary) << "not a save file"; }
  EXPECT_THROW(startMenu(), SaveFileError);
  EXPECT_EQ(readBytes(reward), "not a save file");
  // The calendar has to be read before the first key is written. With the day stored first, the
  // next start would take the reset as done and that login day would never open.
  EXPECT_EQ(prefInt(PrefKey::nowDay), 12) << "the reset runs again once the file is readable";
  for (auto k : kDailyKeys) EXPECT_EQ(prefInt(k), 3) << k;
}

// ---- stored dates that cannot be read ----

TEST_F(MenuHeaderTest, UnreadableDueTimeCountsAsNow) {
  // Both stored times use a day-first format that the parser rejects. The due time then becomes
  // 10:00:00, the current time, which is not yet in the past, so the point arrives one second
  // later and the next is due at 10:03:00.
  savePlayer(17);
  setPrefInt(PrefKey::lastEnergy, 17);
  setPrefText(PrefKey::sysNextEnergyTime, "13.03.2024 09:00:00");  // written under another culture
  setPrefText(PrefKey::sysLastAddedTime, "13.03.2024 08:57:00");
  LoadGameInfo& h = startMenu();
  EXPECT_EQ(SaveSystem::LoadPlayer().energy, 17) << "nothing is due before now";
  EXPECT_EQ(h.textTimer->text, "00:00");
  EXPECT_EQ(prefText(PrefKey::sysNextEnergyTime), "03/13/2024 10:00:00") << "replaced by a readable text";
  clock->advanceSeconds(1);
  engine->step();
  EXPECT_EQ(SaveSystem::LoadPlayer().energy, 18);
  EXPECT_EQ(prefText(PrefKey::sysNextEnergyTime), "03/13/2024 10:03:00");
}

TEST_F(MenuHeaderTest, UnreadableDateIsLoggedOnce) {
  savePlayer(25);  // a full bar: the last refill time is never written again
  setPrefText(PrefKey::sysLastAddedTime, "garbled 10:00");
  // Today's day and this week's Sunday keep both resets out of the test, so the garbled date
  // should be the last thing logged.
  setPrefInt(PrefKey::nowDay, 13);
  setPrefText(PrefKey::nowWeek, "03/17/2024 00:00:00");
  LoadGameInfo& h = startMenu();
  EXPECT_NE(vel::lastLogLine().find("garbled 10:00"), std::string::npos) << vel::lastLogLine();
  // A marker that any further log line would push away. It has to survive a refresh and a complete
  // new scene, so the memory of what was logged cannot live in the header object.
  vel::logInfo("marker");
  h.loadGameInfoData();
  startMenu();
  EXPECT_EQ(vel::lastLogLine(), "marker");
}

TEST_F(MenuHeaderTest, UnreadableWeekEndCountsAsMissing) {
  savePlayer(20);
  // Read as a date, this would be a Sunday already past and would trigger the reset. Being
  // unreadable, it is replaced by the coming Sunday, while the item number and the counters stay.
  setPrefText(PrefKey::nowWeek, "2024-03-10");
  setPrefInt(PrefKey::specialItemSeq, 4);
  for (auto k : kWeeklyKeys) setPrefInt(k, 2);
  startMenu();
  EXPECT_EQ(prefText(PrefKey::nowWeek), "03/17/2024 00:00:00");
  EXPECT_EQ(prefInt(PrefKey::specialItemSeq), 4);
  for (auto k : kWeeklyKeys) EXPECT_EQ(prefInt(k), 2) << k;
}

// ---- the header in its scene ----

// A screen controller that reads the login calendar when it starts, as the world
// map's login popup does.
struct CalendarReader : vel::Behaviour {
  RewardData seen;
  // Starts at a value no calendar day has, so a reader that never ran cannot pass for one that saw
  // the right day.
  int32_t nowDay = -1;
  bool headerStarted = false;
  void start() override {
    // Takes a snapshot at the moment of its own start, since by the time the test looks, the
    // header has started in any case.
    seen = SaveSystem::LoadReward();
    nowDay = prefInt(PrefKey::nowDay);
    auto* h = vel::currentScene().findObjectOfType<LoadGameInfo>();
    headerStarted = h && h->hasStarted();
  }
};

TEST_F(MenuHeaderTest, HeaderStartsBeforeTheOtherControllersOfItsScene) {
  savePlayer(20);
  setPrefInt(PrefKey::nowDay, 12);
  SaveSystem::saveRecord(RewardData{.getLogin1 = 2, .getLogin2 = 2});
  // Creates the reader before the header. If start order followed creation order, the reader would
  // see the old day 12 and a closed day 3.
  beforeHeader = [](vel::Scene& s) { s.createObject("WorldMap").addComponent<CalendarReader>(); };
  startMenu();
  auto* reader = engine->scene().findObjectOfType<CalendarReader>();
  ASSERT_NE(reader, nullptr);
  EXPECT_TRUE(reader->headerStarted);
  EXPECT_EQ(reader->nowDay, 13);
  EXPECT_EQ(reader->seen, (RewardData{.getLogin1 = 2, .getLogin2 = 2, .getLogin3 = 1}))
      << "the new day is claimable on arrival";
}

TEST_F(MenuHeaderTest, TemplateShowsTheSavedValuesAndItsButtonGoesToTheShop) {
  ASSERT_TRUE(menuHeaderTemplate());
  registerMenuHeaderTemplate();
  EXPECT_EQ(vel::findTemplate(kMenuHeaderTemplatePath), menuHeaderTemplate());
  // The template registry is global, so it is emptied again. The fixture's scene gets the template
  // directly from its function and does not need the entry.
  vel::clearTemplates();

  savePlayer(12);
  LoadGameInfo& h = startMenu();
  vel::GameObject& bar = h.gameObject();
  const char* names[] = {"TextGold", "TextGem", "TextEnergy", "TextTimer"};
  // Same order as the names above, so index i ties each child object to the field that has to
  // point at its text.
  vel::Text* fields[] = {h.textGold, h.textGem, h.textEnergy, h.textTimer};
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(bar.findChild(names[i]), nullptr) << names[i];
    EXPECT_EQ(bar.findChild(names[i])->getComponent<vel::Text>(), fields[i]) << names[i];
  }
  // Gold 100 and no gems come from the new-player defaults. Energy stays at 12 because a missing
  // due time counts as now.
  EXPECT_EQ(h.textGold->text, "100");
  EXPECT_EQ(h.textGem->text, "0");
  EXPECT_EQ(h.textEnergy->text, "12/20");

  // A gem trade on another screen, then the refresh it calls.
  SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 50, 7, 5, 0, false, false);
  // The trade added 50 gold, 7 gems and 5 energy to the saved player, and the texts change only
  // with this call.
  h.loadGameInfoData();
  EXPECT_EQ(h.textGold->text, "150");
  EXPECT_EQ(h.textGem->text, "7");
  EXPECT_EQ(h.textEnergy->text, "17/20");

  // The button's place is taken from its laid-out rectangle, so the test still hits it after a
  // change to the header's layout.
  const vel::Vec2 p = bar.findChild("ButtonShop")->getComponent<vel::RectTransform>()->canvasRect().centre();
  auto& input = engine->service<vel::Input>();
  input.touchDown(0, p);
  // Press and release each get a frame of their own, so the input sees the button go down before
  // it goes up. The scene is checked after the second step.
  engine->step();
  input.touchUp(0, p);
  engine->step();
  EXPECT_EQ(engine->scene().name(), "ShopScene");
}

}  // namespace
