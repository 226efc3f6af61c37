// Arriving on the map: the curtain by where the player comes from, the login calendar
// on the first arrival from the title, the menu header's day reset before it, and the
// closed curtain taking every tap.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/clock.h"
#include "engine/render/curtain_visual.h"
#include "tests/worldmap/world_fixture.h"

namespace {

using worldtest::C;
using worldtest::WorldTest;

// Fixture for the map's opening moments. Both readers query the live map object, so they are valid
// only after arrive() has built it, and each reads the current state rather than a value kept from
// the start.
class Arrival : public WorldTest {
 public:
  bool curtainShown() { return map().gameLoadingWindow->activeSelf(); }
  bool loginShown() { return map().popupLoginRewardList.shown(); }
  // The day of the month of the last daily reset: today, so that none runs.
  void noResetToday() { setPrefInt(PrefKey::nowDay, localNow().day()); }
};

// The curtain depends on the previous screen alone: "cover" and "battle" show it at either step.
// The calendar needs three things at once: coming from "cover", step 5 and a claimable day. Each
// of the next two rows after the first breaks one of these.
TEST_F(Arrival, TheCurtainAndTheLoginCalendarFollowWhereThePlayerComesFrom) {
  struct Case {
    const char* from;
    int step;
    bool claimable;
    bool curtain;
    bool login;
  };
  const Case cases[] = {
      {"cover", 5, true, true, true},    {"cover", 5, false, true, false}, {"cover", 4, true, true, false},
      {"battle", 5, true, true, false},  {"battle", 4, true, true, false}, {"stage", 5, true, false, false},
      {"status", 5, true, false, false}, {"", 5, true, false, false},      {"status", 4, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " at step " + std::to_string(c.step) + (c.claimable ? ", claimable" : ""));
    reset();
    noResetToday();
    // Each field is one day's state: 2 is claimed and 1 can be claimed. So (2, 1, ...) leaves day
    // two open, while (2, 2, ...) leaves nothing to take.
    SaveSystem::saveRecord(c.claimable ? RewardData(2, 1, 0, 0, 0, 0, 0) : RewardData(2, 2, 0, 0, 0, 0, 0));
    C& m = arrive(c.from, c.step);
    EXPECT_EQ(curtainShown(), c.curtain);
    // In front of the map; the login calendar, made after it, lies over it.
    if (c.curtain) {
      EXPECT_EQ(reaches("gameLoadingWindow"), !c.login);
    }
    EXPECT_EQ(loginShown(), c.login);
    EXPECT_EQ(m.popup, c.login ? "popupLoginRewardSuccess" : "no") << "the calendar shows what it paid";
    EXPECT_EQ(prefText(PrefKey::previousScreen), c.from) << "the map writes no arrival of its own";
  }
}

// The values 0, -4 and 9 all become 1, while 4 and 7 are kept. Both reward records are tried,
// since the correction must not depend on a reward being paid.
TEST_F(Arrival, TheLoginCheckRaisesAnUnusableWeekSetToTheFirst) {
  struct Case {
    int32_t seq;
    int32_t after;
  };
  for (const Case c : {Case{0, 1}, Case{-4, 1}, Case{9, 1}, Case{4, 4}, Case{7, 7}}) {
    SCOPED_TRACE(c.seq);
    for (const bool claimable : {true, false}) {
      reset();
      noResetToday();
      SaveSystem::saveRecord(claimable ? RewardData(1, 0, 0, 0, 0, 0, 0) : RewardData(2, 2, 2, 0, 0, 0, 0));
      setPrefInt(PrefKey::loginRewardSeq, c.seq);
      arrive("cover", 5);
      EXPECT_EQ(prefInt(PrefKey::loginRewardSeq), c.after) << "also with no day to claim";
    }
  }
  reset();
  setPrefInt(PrefKey::loginRewardSeq, 0);
  arrive("stage", 5);
  EXPECT_EQ(prefInt(PrefKey::loginRewardSeq), 0) << "only the arrival from the title checks";
}

TEST_F(Arrival, OnANewDayTheHeadersResetComesBeforeTheLoginCheck) {
  // Going back a whole day and then taking its number also works on the first of a month, where
  // subtracting one from the day would give 0.
  setPrefInt(PrefKey::nowDay, localNow().addDays(-1).day());
  SaveSystem::saveRecord(RewardData(2, 0, 0, 0, 0, 0, 0));  // yesterday's day claimed: nothing to claim yet
  // A count that is not zero, so that finding 0 after the arrival proves the reset ran.
  setPrefInt(PrefKey::countFreeDungeon, 2);
  C& m = arrive("cover", 5);
  EXPECT_EQ(prefInt(PrefKey::countFreeDungeon), 0);
  EXPECT_TRUE(loginShown()) << "the day the reset made claimable";
  EXPECT_EQ(m.rewardLoginDayNumber, 2);
  // Day two went from 0 to 1 by the reset and from 1 to 2 by the claim, within one arrival. With
  // the login check first, it would have found 0 and shown no calendar.
  EXPECT_EQ(SaveSystem::LoadReward(), RewardData(2, 2, 0, 0, 0, 0, 0)) << "and claimed";
}

TEST_F(Arrival, TheCurtainOpensFromOneSecondThreeAndTakesEveryTapUntilOpen) {
  C& m = arrive("battle", 5);
  auto& visual = *m.gameLoadingWindow->getComponent<vel::CurtainVisual>();
  runTo(0.5);
  tap("newStage1_1");
  EXPECT_FALSE(m.isPopUpStageConfirm) << "the closed curtain took the tap";
  // The readings at 1.28 and 1.3 bracket the moment the animator is told to open. At 1.3 the flag
  // is set but the curtain has barely moved; about a second later it is fully open.
  runTo(1.28);
  EXPECT_FALSE(m.loadingWindowAnimator->getBool("isOpen"));
  runTo(1.3);
  EXPECT_TRUE(m.loadingWindowAnimator->getBool("isOpen"));
  EXPECT_LT(visual.openness(), 0.05f);
  runTo(2.32);
  EXPECT_FLOAT_EQ(visual.openness(), 1.0f);
  EXPECT_TRUE(curtainShown()) << "the window stays; its open state lets the map be seen";
  EXPECT_FALSE(drawn(m.gameLoadingWindow->getComponent<vel::Image>())) << "fully open: nothing of it is drawn";
  // The same tap as at 0.5 now gets through, so it was the curtain and not the stage button that
  // stopped the first one.
  tap("newStage1_1");
  EXPECT_TRUE(m.isPopUpStageConfirm);
}

TEST_F(Arrival, OtherArrivalsShowTheMapAtOnce) {
  C& m = arrive("status", 5);
  EXPECT_FALSE(curtainShown());
  runTo(0.3);
  tap("newStage1_1");
  EXPECT_TRUE(m.isPopUpStageConfirm);
}

}  // namespace
