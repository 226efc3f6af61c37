// The chests' pure rules: the grade of a roll, the draw pools, how an opening is paid
// and how the timers read; and the drop lists' stat lines.
#include "shop/chest_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "data/item_catalog.h"
#include "shop/shop_drop_lists.h"

namespace {

using ChestRules::Chest;
using ChestRules::Payment;

// Each band is probed at its first and last roll, so a bound moved by one fails. Gold gives "4"
// for 1 to 10, "3" up to 30, "2" up to 80 and "1" up to 100; gem gives "5" for 1 to 7, then "4",
// "3" and "2" ending at 37, 67 and 100. Gold has no "5" and gem no "1".
TEST(ChestGrades, EachRollFallsInItsBandAtBothEdges) {
  const struct {
    Chest chest;
    int roll;
    const char* grade;
  } cases[] = {
      {Chest::Gold, 1, "4"},  {Chest::Gold, 10, "4"}, {Chest::Gold, 11, "3"}, {Chest::Gold, 30, "3"},
      {Chest::Gold, 31, "2"}, {Chest::Gold, 80, "2"}, {Chest::Gold, 81, "1"}, {Chest::Gold, 100, "1"},
      {Chest::Gem, 1, "5"},   {Chest::Gem, 7, "5"},   {Chest::Gem, 8, "4"},   {Chest::Gem, 37, "4"},
      {Chest::Gem, 38, "3"},  {Chest::Gem, 67, "3"},  {Chest::Gem, 68, "2"},  {Chest::Gem, 100, "2"},
  };
  for (const auto& k : cases)
    EXPECT_EQ(ChestRules::gradeForRoll(k.chest, k.roll), k.grade)
        << ChestRules::categoryOf(k.chest) << " roll " << k.roll;
}

TEST(ChestGrades, OnlyTheTopGradeOfEachChestAsksForARating) {
  for (const char* g : {"1", "2", "3", "4", "5"}) {
    // The loop variable is a const char*, so it is wrapped in std::string to compare characters
    // rather than pointers.
    EXPECT_EQ(ChestRules::asksForRating(Chest::Gold, g), std::string(g) == "4") << g;
    EXPECT_EQ(ChestRules::asksForRating(Chest::Gem, g), std::string(g) == "5") << g;
  }
}

TEST(ChestGrades, TheChancesTheDropListShowsAddUpToTheTable) {
  EXPECT_EQ(ChestRules::chanceText(Chest::Gold), "(Super Rare) 10%\n(Very Rare) 20%\n(Rare) 50%\n(Normal) 20%");
  // Each percentage is the width of a roll band: 1 to 7 is 7, 8 to 37 is 30, 38 to 67 is 30 and 68
  // to 100 is 33. A change to the bands must change this text too.
  EXPECT_EQ(ChestRules::chanceText(Chest::Gem), "(Ultra Rare) 7%\n(Super Rare) 30%\n(Very Rare) 30%\n(Rare) 33%");
}

TEST(DrawPools, HoldTheGradesItemsUpTo118InCatalogueOrder) {
  const std::pair<const char*, std::size_t> sizes[] = {{"1", 2}, {"2", 23}, {"3", 37}, {"4", 37}, {"5", 20}};
  std::set<int32_t> all;
  for (const auto& [grade, size] : sizes) {
    const auto pool = ChestRules::drawPool(grade);
    EXPECT_EQ(pool.size(), size) << grade;
    for (std::size_t i = 0; i < pool.size(); ++i) {
      EXPECT_EQ(ItemCatalog::find(pool[i])->grade, grade);
      if (i > 0) { EXPECT_LT(pool[i - 1], pool[i]) << "catalogue order"; }
      all.insert(pool[i]);
    }
  }
  EXPECT_EQ(*all.rbegin(), 118);
  // The sizes add up to 2 + 23 + 37 + 37 + 20 = 119. A set of the same size means no id sits in
  // two pools, and with 118 as the greatest, ids counted from 0 leave no gap.
  EXPECT_EQ(all.size(), 119u) << "every item up to 118, none of the seasonal ones";
  EXPECT_EQ(ChestRules::drawPool("1"), (std::vector<int32_t>{0, 4}));
  EXPECT_TRUE(ChestRules::drawPool("6").empty());
}

TEST(ChestPayment, IsDecidedInTheOrderFreeTicketPriceThenRefused) {
  // A price is met exactly at the balance: 10000 gold or 200 gems pays, one less is refused.
  // Tickets count for the gem chest alone, so three of them do not help a gold opening. A free
  // draw that is due goes first and leaves ticket and balance out of it.
  const struct {
    Chest chest;
    bool freeDue;
    int32_t balance, tickets;
    Payment payment;
  } cases[] = {
      {Chest::Gold, false, 10000, 0, Payment::Price},   {Chest::Gold, false, 9999, 0, Payment::Refused},
      {Chest::Gold, true, 50000, 0, Payment::FreeDraw}, {Chest::Gold, true, 0, 0, Payment::FreeDraw},
      {Chest::Gold, false, 0, 3, Payment::Refused},     {Chest::Gem, false, 200, 0, Payment::Price},
      {Chest::Gem, false, 199, 0, Payment::Refused},    {Chest::Gem, false, 150, 1, Payment::Ticket},
      {Chest::Gem, false, 500, 2, Payment::Ticket},     {Chest::Gem, true, 500, 2, Payment::FreeDraw},
      {Chest::Gem, true, 0, 0, Payment::FreeDraw},
  };
  for (const auto& k : cases)
    EXPECT_EQ(ChestRules::payment(k.chest, k.freeDue, k.balance, k.tickets), k.payment)
        << ChestRules::categoryOf(k.chest) << " free " << k.freeDue << " balance " << k.balance << " tickets "
        << k.tickets;
}

TEST(ChestTimers, ReadTotalHoursOrDaysWithTheRestInTwoDigits) {
  constexpr int64_t s = 1000;
  EXPECT_EQ(ChestRules::goldTimerText(86399 * s), "Free: 23:59:59");
  // The gold timer's hours do not wrap at a day, unlike the gem timer, which splits days off.
  EXPECT_EQ(ChestRules::goldTimerText(30 * 3600 * s), "Free: 30:00:00");
  EXPECT_EQ(ChestRules::goldTimerText(999), "Free: 00:00:00") << "truncated";
  EXPECT_EQ(ChestRules::gemTimerText((7 * 86400 - 1) * s), "Free: 6 Days, 23:59:59");
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the 999 milliseconds are dropped, not
  // rounded up.
  EXPECT_EQ(ChestRules::gemTimerText(3725 * s + 999), "Free: 0 Days, 01:02:05");
  EXPECT_EQ(ChestRules::ticketText(0), "Free x0");
}

TEST(ItemEffect, ListsThePositiveStatsInOrder) {
  EXPECT_EQ(ShopDropLists::statLine(34), "HP+30, ATK+8, DEF+10");
  EXPECT_EQ(ShopDropLists::statLine(83), "ATK+6, DEF+5, SPD+10");
  Item none;
  none.hpup = 0;
  // Zero and negative stats are both left out, so an item with nothing positive reads as an empty
  // line with no stray comma.
  none.spdup = -2;
  EXPECT_EQ(ShopDropLists::statLine(none), "");
  Item speedOnly;
  speedOnly.spdup = 3;
  EXPECT_EQ(ShopDropLists::statLine(speedOnly), "SPD+3");
  EXPECT_EQ(ShopDropLists::statLine(135), "");
  EXPECT_EQ(ShopDropLists::statLine(-1), "");
}

}  // namespace
