// The gem trades as a player meets them: the balance test on both sides of the price,
// the confirmation and its amounts, the insufficient popup, and the tap filter of the
// scrolled list that every trade and chest button goes through.
#include <gtest/gtest.h>

#include "data/player_changes.h"
#include "engine/core/analytics.h"
#include "shop/gem_trades.h"
#include "tests/shop/shop_fixture.h"

namespace {

using namespace shoptest;

// Drives the gem trades through the shop's buttons: a tap first passes the list's movement filter,
// then the balance test, and ends in either the confirmation or the insufficient popup. Gems are
// paid only on confirming, where the balance is tested a second time. The waiting trade is held in
// confirmBuy and the open popup's name in popup, which goes back to "no" on closing. The filter
// tests at the end follow posPrevContentY, the list position that the next tap is compared with.
class TradesTest : public ShopTest {};

TEST_F(TradesTest, ATradeNeedsMoreGemsThanItsPriceAndPaysItsRow) {
  // The balance must be strictly above the price: 100 gems do not buy the trade that costs 100,
  // and 101 do. In a refused row the amount is the price, in a trading row it is what the player
  // receives.
  const struct {
    const char* button;
    int32_t gems;
    bool trades;
    int32_t gold, energy;  // the deltas of a trade
    const char* amount;    // the confirmation's (or the refusal's) text
  } cases[] = {
      {"buyEnergySmall", 99, false, 0, 0, "100"},     {"buyEnergySmall", 100, false, 0, 0, "100"},
      {"buyEnergySmall", 101, true, 0, 20, "20"},     {"buyGoldSmall", 101, true, 20000, 0, "20.000"},
      {"buyEnergyLarge", 499, false, 0, 0, "500"},    {"buyEnergyLarge", 500, false, 0, 0, "500"},
      {"buyEnergyLarge", 501, true, 0, 200, "200"},   {"buyGoldLarge", 500, false, 0, 0, "500"},
      {"buyGoldLarge", 501, true, 150000, 0, "150.000"}, {"buyEnergyMedium", 201, true, 0, 50, "50"},
      {"buyGoldMedium", 201, true, 50000, 0, "50.000"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.button) + " with " + std::to_string(k.gems));
    reset();
    setPlayer(1000, k.gems, 20);
    C& c = openAtTrades();
    vel::AnalyticsRecorder events(*engine);
    clearSounds();
    tap(k.button);
    EXPECT_EQ(plays("clickButton"), 1);
    if (!k.trades) {
      EXPECT_TRUE(up("popupCostInsufficient"));
      EXPECT_TRUE(up("textInsufficientGem"));
      EXPECT_FALSE(up("textInsufficientGold"));
      EXPECT_EQ(textOf("textInsufficientGemValue"), k.amount);
      EXPECT_FALSE(up("popupConfirmationBuy"));
      EXPECT_EQ(c.popup, "no");
      EXPECT_TRUE(events.named("shop_gem").empty());
      tap("buttonCloseInsufficient");
      EXPECT_FALSE(up("popupCostInsufficient"));
      EXPECT_EQ(player().gem, k.gems);
      // No trade is waiting after a refusal, so the confirmation checks below do not apply to this
      // row.
      continue;
    }
    // The byKey result is dereferenced at once, so confirmBuy must name a trade here, which a tap
    // that opened the confirmation has seen to.
    const GemTrades::Trade& trade = *GemTrades::byKey(c.confirmBuy);
    EXPECT_EQ(trade.button, k.button);
    EXPECT_TRUE(up("popupConfirmationBuy"));
    EXPECT_EQ(c.popup, "popupConfirmationBuy");
    const bool energy = k.energy > 0;
    EXPECT_EQ(up("confirmationBuyEnergy"), energy);
    EXPECT_EQ(up("confirmationBuyGold"), !energy);
    EXPECT_EQ(textOf(energy ? "textBuyConfirmEnergy" : "textBuyConfirmGold"), k.amount);
    // Read before the confirm button is tapped: the event reports the confirmation opening, not
    // the payment.
    const auto sent = events.named("shop_gem");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].values, (vel::AnalyticsValues{{"type", std::string(energy ? "energy" : "gold")},
                                                     {"category", std::string(trade.key)}}));
    EXPECT_EQ(player().gem, k.gems) << "nothing paid before the confirmation";
    tap("buttonConfirmBuy");
    EXPECT_FALSE(up("popupConfirmationBuy"));
    EXPECT_EQ(c.popup, "no");
    // For buyEnergySmall with 101 gems this is 101 - 100 = 1 gem left, and the energy goes from 20
    // to 40.
    EXPECT_EQ(player().gem, k.gems - trade.gems);
    EXPECT_EQ(player().gold, 1000 + k.gold);
    EXPECT_EQ(player().energy, 20 + k.energy);
    EXPECT_EQ(plays("getReward"), 1);
    EXPECT_EQ(textOf("TextGem"), std::to_string(k.gems - trade.gems)) << "the header redrawn";
  }
}

TEST_F(TradesTest, EnergyFromATradeGoesAboveTwenty) {
  setPlayer(0, 600, 15);
  openAtTrades();
  tap("buyEnergyLarge");
  tap("buttonConfirmBuy");
  // 15 + 200, stored without a cap at twenty.
  EXPECT_EQ(player().energy, 215);
  EXPECT_EQ(player().gem, 100);
}

TEST_F(TradesTest, TheConfirmationTradesOnceAndOnlyWhileTheGemsAreStillAboveThePrice) {
  // Enough for the whole sequence: the small trade takes 400 to 300, which is still above the 200
  // that the medium trade costs.
  setPlayer(0, 400, 20);
  C& c = openAtTrades();
  // A confirmation that no trade opened trades nothing, but closes and sounds.
  clearSounds();
  c.proccessBuyResourceConfirm();
  EXPECT_EQ(player().gem, 400);
  EXPECT_EQ(plays("getReward"), 1);

  // Twice in a row: the second confirmation finds no trade waiting.
  tap("buyEnergySmall");
  c.proccessBuyResourceConfirm();
  // The first call paid 100 gems for 20 energy and emptied confirmBuy, so this one must leave the
  // balance at 300.
  c.proccessBuyResourceConfirm();
  EXPECT_EQ(player().gem, 300);
  EXPECT_EQ(player().energy, 40);
  EXPECT_TRUE(c.confirmBuy.empty());

  // The gems spent elsewhere while the confirmation waited: refused with the price.
  tap("buyEnergyMedium");
  ASSERT_TRUE(up("popupConfirmationBuy"));
  // The ninth argument changes the gems: 300 - 150 = 150, now below the price of 200 while the
  // confirmation is still up.
  SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, -150, 0, 0, false, false);
  tap("buttonConfirmBuy");
  EXPECT_EQ(player().gem, 150);
  EXPECT_EQ(player().energy, 40);
  EXPECT_FALSE(up("popupConfirmationBuy"));
  EXPECT_EQ(c.popup, "no");
  EXPECT_TRUE(up("popupCostInsufficient"));
  EXPECT_EQ(textOf("textInsufficientGemValue"), "200");
}

TEST_F(TradesTest, CancelClosesTheConfirmationWithAClickAndTradesNothing) {
  setPlayer(0, 300, 20);
  C& c = openAtTrades();
  tap("buyGoldSmall");
  clearSounds();
  tap("buttonCancelBuy");
  EXPECT_EQ(plays("clickButton"), 1);
  EXPECT_FALSE(up("popupConfirmationBuy"));
  EXPECT_EQ(c.popup, "no");
  EXPECT_EQ(player().gem, 300);
}

TEST_F(TradesTest, ATapCountsOnlyWhenTheListMovedLessThanFiftySinceThePreviousOne) {
  // Both directions are tried because the filter goes by distance, not by sign.
  for (const float sign : {1.0f, -1.0f}) {
    for (const float move : {49.9f, 50.0f}) {
      SCOPED_TRACE(std::to_string(sign * move));
      reset();
      setPlayer(0, 1000, 20);
      C& c = open();
      // Starting at 100 for a move up and 150 for a move down keeps the list between 100 and 150
      // in every case.
      scrollView().setContentPosition({0, sign > 0 ? 100.0f : 150.0f});
      // The shop takes its first list position at 0.5 s. Running past that makes the position set
      // above the one that the tap is compared with.
      runTo(0.6);
      const float before = listPosition();
      scrollBy(sign * move);
      ASSERT_FLOAT_EQ(listPosition(), before + sign * move);
      clearSounds();
      tap("buyEnergySmall");
      // The limit is exclusive: a move of 49.9 counts and a move of exactly 50 does not.
      const bool counts = move < 50;
      EXPECT_EQ(up("popupConfirmationBuy"), counts);
      EXPECT_EQ(plays("clickButton"), counts ? 1 : 0) << "a refused tap does not even click";
      EXPECT_FLOAT_EQ(c.posPrevContentY, listPosition()) << "kept either way";
      if (!counts) {
        // The refused tap stored the current position, so this one measures a move of 0.
        tap("buyEnergySmall");
        EXPECT_TRUE(up("popupConfirmationBuy")) << "the next tap without a move counts";
      }
    }
  }
}

TEST_F(TradesTest, BeforeItsFirstPositionTheFilterComparesWithTheTop) {
  setPlayer(0, 1000, 20);
  C& c = open();
  EXPECT_EQ(c.posContentDiff, 50);
  EXPECT_EQ(c.posPrevContentY, 0);
  // No position has been taken yet, so the tap is measured from 0: a move of 120, well over the
  // limit of 50.
  scrollView().setContentPosition({0, 120});
  step();
  clearSounds();
  tap("buyEnergySmall");
  EXPECT_FALSE(up("popupConfirmationBuy")) << "moved 120 from the top";
  EXPECT_EQ(plays("clickButton"), 0);
  EXPECT_FLOAT_EQ(c.posPrevContentY, 120);
  tap("buyEnergySmall");
  EXPECT_TRUE(up("popupConfirmationBuy"));
  // If the clock had passed 0.5 s, the timed position would have replaced the starting 0 and the
  // checks above would prove nothing about it.
  ASSERT_LT(now(), 0.5) << "all before the first position was taken";
  tap("buttonCancelBuy");
  // 60 away from the stored 120, so the last tap would be refused if the timed position had not
  // replaced that value.
  scrollView().setContentPosition({0, 60});
  runTo(0.6);
  EXPECT_FLOAT_EQ(c.posPrevContentY, 60) << "taken at 0.5 s";
  tap("buyEnergySmall");
  EXPECT_TRUE(up("popupConfirmationBuy"));
}

}  // namespace
