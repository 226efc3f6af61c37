// The free-draw timers on the chest buttons: the time left, the due frame, a draw that
// falls due while the shop is open, unreadable stored times and the ticket's price.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "tests/shop/shop_fixture.h"

namespace {

using namespace shoptest;

// Runs the shop against a controlled clock and checks what the gold and gem chests show around
// their due times: timer text, price text, ad icon and the free-draw flags. The due times live in
// the preferences as date text, nextN for gold and nextR for gem, so the tests write those, open
// the shop and then step to an exact moment. Tickets are a second way to a free gem draw, and the
// last tests keep them apart from the timer.
class TimersTest : public ShopTest {
 public:
  bool iconShown(std::string_view name) { return shown(name); }
};

TEST_F(TimersTest, OneSecondAfterEachFreeDrawTheTimersReadADayAndAWeekLess) {
  for (const bool gem : {false, true}) {
    SCOPED_TRACE(gem ? "gem" : "gold");
    reset();
    setPlayer(0, 0, 20, true);
    const char* key = gem ? "nextR" : "nextN";
    // Puts the draw already in the past, so the tap below takes it for free and stores a new due
    // time.
    setDue(key, -1);
    openSettled();
    tap(gem ? "buttonOpenGemChest" : "buttonOpenGoldChest");
    const vel::DateTime next = *vel::parseDateText(prefText(key));
    // Going back 7 days or 1 day from the new due time gives the moment of the draw. One second
    // later the gold chest has 24 hours less a second left, hence 23:59:59.
    stepTo(next.addDays(gem ? -7 : -1).addSeconds(1));
    EXPECT_EQ(textOf(gem ? "textGemDrawTimer" : "textGoldDrawTimer"),
              gem ? "Free: 6 Days, 23:59:59" : "Free: 23:59:59");
  }
}

TEST_F(TimersTest, ADrawFallingDueWhileTheShopIsOpenSwitchesInThatFrame) {
  const vel::DateTime start = localNow();
  setPrefText(PrefKey::nextN, vel::formatDateText(start.addSeconds(10)));
  // Ten seconds after the gold one, so the gold switch can be checked while the gem chest is still
  // locked.
  setPrefText(PrefKey::nextR, vel::formatDateText(start.addSeconds(20)));
  openSettled();
  EngineShop& s = chests();
  EXPECT_FALSE(s.isFreeNormalDraw);
  EXPECT_EQ(textOf("textOpenGoldChestPrice"), "10.000");
  EXPECT_FALSE(shown("iconAdsFreeGoldChest"));
  // With 0.02 s left the text already reads 00:00:00, but the draw is not free until the due time
  // itself is reached.
  stepTo(start.addSeconds(10).addSeconds(-0.02));
  EXPECT_EQ(textOf("textGoldDrawTimer"), "Free: 00:00:00");
  EXPECT_FALSE(s.isFreeNormalDraw);
  stepTo(start.addSeconds(10));
  EXPECT_EQ(textOf("textGoldDrawTimer"), "1x Free!");
  EXPECT_TRUE(s.isFreeNormalDraw);
  EXPECT_EQ(textOf("textOpenGoldChestPrice"), "FREE");
  EXPECT_TRUE(shown("iconAdsFreeGoldChest"));
  EXPECT_FALSE(s.isFreeRareDraw);
  EXPECT_EQ(textOf("textOpenGemChestPrice"), "200");
  EXPECT_FALSE(shown("iconAdsFreeGemChest"));
  stepTo(start.addSeconds(20));
  EXPECT_EQ(textOf("textGemDrawTimer"), "1x Free!");
  EXPECT_TRUE(s.isFreeRareDraw);
  EXPECT_EQ(textOf("textOpenGemChestPrice"), "FREE");
  EXPECT_TRUE(shown("iconAdsFreeGemChest"));
}

TEST_F(TimersTest, AMissingEmptyOrUnreadableDueTimeMakesTheDrawDueAtOnce) {
  const struct {
    const char* name;
    bool set;
    const char* text;
    bool logged;
  } cases[] = {{"missing", false, "", false}, {"empty", true, "", false}, {"unreadable", true, "2024-03-13 10:00", true}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    reset();
    if (k.set) {
      setPrefText(PrefKey::nextN, k.text);
      setPrefText(PrefKey::nextR, k.text);
    } else {
      setDue(PrefKey::nextR, 60);  // only nextN missing
    }
    // Made before the scene loads, because the message about an unreadable time is logged during
    // loading.
    vel::LogCapture log;
    // open() fills in a missing time itself: load the scene by hand.
    setPrefInt(PrefKey::nowDay, localNow().day());
    setPrefInt(PrefKey::tutorialSeq, 5);
    // One frame past the current time: the due time stored by the load may be no later than this.
    const vel::DateTime opened = localNow().addSeconds(vel::Engine::kFrameSeconds);
    load(kShopScene);
    ASSERT_TRUE(vel::parseDateText(prefText(PrefKey::nextN)));
    EXPECT_LE(vel::secondsBetween(*vel::parseDateText(prefText(PrefKey::nextN)), opened), 0) << "now";
    EXPECT_TRUE(chests().isFreeNormalDraw);
    EXPECT_EQ(textOf("textGoldDrawTimer"), "1x Free!");
    EXPECT_EQ(log.contains("cannot be read"), k.logged);
  }
}

TEST_F(TimersTest, ATimeThatBecomesUnreadableWhileOpenCountsAsDue) {
  openSettled();
  EXPECT_FALSE(chests().isFreeRareDraw);
  // Changed behind the open shop's back. One step is enough for it to show, so the stored time is
  // read again while the shop runs.
  setPrefText(PrefKey::nextR, "not a date");
  step();
  EXPECT_TRUE(chests().isFreeRareDraw);
  EXPECT_EQ(textOf("textGemDrawTimer"), "1x Free!");
}

TEST_F(TimersTest, ThirtyHoursAheadReadsInTotalHours) {
  const vel::DateTime due = vel::DateTime::fromParts(2024, 3, 14, 16, 0, 0);
  setPrefText(PrefKey::nextN, vel::formatDateText(due));
  open();
  // Thirty hours before 16:00 on 14 March is 10:00 on 13 March. The gold line lets its hours run
  // past 24, while the gem line splits off days.
  stepTo(due.addSeconds(-30 * 3600));
  EXPECT_EQ(textOf("textGoldDrawTimer"), "Free: 30:00:00");
}

TEST_F(TimersTest, WithATicketTheGemPriceReadsFreeAndTheTicketLineCountsThem) {
  setTickets(2);
  open();
  EXPECT_EQ(textOf("textOpenGemChestPrice"), "FREE");
  EXPECT_EQ(textOf("GemChestTicketText"), "Free x2");
  // The ticket alone makes the price read FREE; the timer's flag and the ad icon stay off.
  EXPECT_FALSE(chests().isFreeRareDraw);
  EXPECT_FALSE(shown("iconAdsFreeGemChest"));
}

TEST_F(TimersTest, TheLastTicketUsedBringsThePriceBack) {
  setTickets(1);
  // 500 gems would cover the price of 200 as well, so it is the ticket count falling to 0 that
  // shows the ticket was taken.
  setPlayer(0, 500);
  openSettled();
  tap("buttonOpenGemChest");
  step();
  EXPECT_EQ(tickets(), 0);
  EXPECT_EQ(textOf("GemChestTicketText"), "Free x0");
  EXPECT_EQ(textOf("textOpenGemChestPrice"), "200");
}

}  // namespace
