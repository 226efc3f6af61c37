// The enhancement's rules without a scene: the cost, the gain text, what an
// enhancement may use, and the list after one.
#include <gtest/gtest.h>

#include "data/item_catalog.h"
#include "data/item_grant.h"
#include "status/enhance_rules.h"

namespace {

constexpr int32_t kWooden = 0;  // Wooden Shield, grade "1"

// Copies the catalogue entry and then sets the level and worn flag under test. The result of find
// is dereferenced directly, so itemId must be one the catalogue holds. Each item is made with id
// 0; list() gives it its real one.
ItemOwn owned(int32_t itemId, int32_t plus = 0, bool worn = false) {
  ItemOwn item = ownedItemFrom(*ItemCatalog::find(itemId), 0);
  item.plusStat = plus;
  item.isEquip = worn;
  return item;
}

// Makes each id equal to the item's position, since checkedCost and enhancedList are given
// positions for the base and the two materials.
std::vector<ItemOwn> list(std::vector<ItemOwn> items) {
  for (std::size_t i = 0; i < items.size(); ++i) items[i].id = static_cast<int32_t>(i);
  return items;
}

TEST(EnhanceRules, TheCostIsTheGradesBaseTimesTheNextLevel) {
  struct Case {
    const char* grade;
    int32_t plus;
    std::optional<int32_t> cost;
  };
  // Grade "3" at +4 goes to level 5, so 5000 * 5 = 25000; grade "4" at +2 gives 10000 * 3 = 30000.
  // An unknown or empty grade has no cost at all, which differs from a cost of 0. In the last row
  // the next level no longer fits an int32_t, and the cost is expected to stop at 2147483647
  // instead of wrapping.
  const Case cases[] = {{"1", 0, 1000}, {"1", 1, 2000},   {"2", 0, 2000}, {"3", 0, 5000},
                        {"3", 4, 25000}, {"4", 2, 30000}, {"5", 4, 125000}, {"6", 0, std::nullopt},
                        {"", 0, std::nullopt}, {"5", 2147483647, 2147483647}};
  for (const Case& c : cases) EXPECT_EQ(Enhancement::cost(c.grade, c.plus), c.cost) << c.grade << " +" << c.plus;
}

TEST(EnhanceRules, TheGainIsTheLevelOneBonusPlusTheExtraPoint) {
  // Slime Shield (grade "2": HP 8, DEF 4).
  EXPECT_EQ(Enhancement::gainText(owned(18, 0)), "HP +3\nDEF +2\n");
  // For grade "2" the extra point comes at +1 and +3 and raises both lines by one: HP 3 + 1 and
  // DEF 2 + 1.
  EXPECT_EQ(Enhancement::gainText(owned(18, 1)), "HP +4\nDEF +3\n");
  EXPECT_EQ(Enhancement::gainText(owned(18, 2)), "HP +3\nDEF +2\n");
  EXPECT_EQ(Enhancement::gainText(owned(18, 3)), "HP +4\nDEF +3\n");
  EXPECT_EQ(Enhancement::gainText(owned(20, 0)), "ATK +2\nSPD +2") << "Slime Ball: the SPD line ends the text";
  for (const char* grade : {"1", "3", "5"}) EXPECT_EQ(Enhancement::extraPoint(grade, 1), 0) << grade;
  // Grade "4" has its point at +3 and none at +4, so the point depends on grade and level
  // together.
  EXPECT_EQ(Enhancement::extraPoint("4", 3), 1);
  EXPECT_EQ(Enhancement::extraPoint("4", 4), 0);
}

TEST(EnhanceRules, OnlyABaseOfAKnownGradeAtZeroToFourCanBeRaised) {
  EXPECT_TRUE(Enhancement::canRaise(owned(kWooden, 0)));
  EXPECT_TRUE(Enhancement::canRaise(owned(kWooden, 4)));
  EXPECT_FALSE(Enhancement::canRaise(owned(kWooden, 5)));
  EXPECT_FALSE(Enhancement::canRaise(owned(kWooden, -3))) << "its cost would be negative: the enhancement would pay";
  ItemOwn odd = owned(kWooden);
  // The level stays at +0, which is allowed, so the grade alone causes the refusal.
  odd.grade = "7";
  EXPECT_FALSE(Enhancement::canRaise(odd));
}

TEST(EnhanceRules, TheCheckRefusesWhatAnEnhancementCannotUse) {
  // 0 worn Wooden Ball, 1 worn Wooden Shield, 2..4 Wooden Shields, 5 an Iron Shield.
  const auto items = list({owned(4, 0, true), owned(kWooden, 0, true), owned(kWooden), owned(kWooden), owned(kWooden),
                           owned(1)});
  // 1001 is the smallest gold that passes here: the cost of 1000 has to be strictly below it. The
  // first refused row below has exactly 1000.
  EXPECT_EQ(Enhancement::checkedCost(items, 2, 3, 4, 1001), 1000);
  EXPECT_EQ(Enhancement::checkedCost(items, 1, 3, 4, 1001), 1000) << "a worn base";
  struct Refused {
    const char* why;
    int32_t base, m1, m2, gold;
  };
  // Apart from the first row, each has 5000 gold, so the refusal must come from the positions. The
  // list has six entries, which makes 6 the first position past its end and -1 an empty slot.
  const Refused refused[] = {
      {"gold equal to the cost", 2, 3, 4, 1000}, {"a material missing", 2, 3, -1, 5000},
      {"one material twice", 2, 3, 3, 5000},     {"the base as a material", 2, 2, 3, 5000},
      {"a worn material", 2, 1, 3, 5000},        {"another item", 2, 3, 5, 5000},
      {"a position past the list", 2, 3, 6, 5000}, {"no base", 9, 3, 4, 5000},
  };
  for (const Refused& r : refused)
    EXPECT_EQ(Enhancement::checkedCost(items, r.base, r.m1, r.m2, r.gold), std::nullopt) << r.why;
  auto top = items;
  // The gold is far above any cost in these tests, which leaves the level as the one reason to
  // refuse.
  top[2].plusStat = 5;
  EXPECT_EQ(Enhancement::checkedCost(top, 2, 3, 4, 1000000), std::nullopt) << "a +5 base";
}

TEST(EnhanceRules, TheListLosesTheTwoMaterialsAndTheBaseIsRaised) {
  // newBase is the old base position less the number of materials that stood before it. Base 5
  // with materials 2 and 3 moves to 3; base 3 with materials 2 and 5 moves to 2.
  struct Case {
    const char* what;
    std::vector<bool> worn;  // one entry per position; the copies are told apart by their level
    int32_t base, m1, m2;
    int32_t newBase;
  };
  const Case cases[] = {
      {"materials after the base", {true, true, false, false, false, false}, 2, 3, 4, 2},
      {"materials before it", {true, true, false, false, false, false}, 5, 2, 3, 3},
      {"one on each side", {true, true, false, false, false, false}, 3, 2, 5, 2},
      {"the base last", {true, true, false, false, false}, 4, 2, 3, 2},
      {"materials picked in reverse order", {true, true, false, false, false, false}, 2, 5, 3, 2},
      {"a worn base", {true, true, false, false}, 1, 2, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<ItemOwn> items;
    for (std::size_t i = 0; i < c.worn.size(); ++i) {
      items.push_back(owned(i == 0 ? 4 : kWooden, 0, c.worn[i]));
      // The call renumbers the ids, and the copies all start at +0, so desc carries the old
      // position through to the checks below.
      items.back().desc = std::to_string(i);  // which entry it was
    }
    items = list(items);
    const Enhancement::Enhanced e = Enhancement::enhancedList(items, c.base, c.m1, c.m2);
    // Stops the case on a wrong size, before the result is indexed by its base.
    ASSERT_EQ(e.owned.size(), items.size() - 2);
    EXPECT_EQ(e.base, c.newBase);
    EXPECT_EQ(e.owned[static_cast<std::size_t>(e.base)].desc, std::to_string(c.base));
    EXPECT_EQ(e.owned[static_cast<std::size_t>(e.base)].plusStat, 1);
    for (std::size_t i = 0; i < e.owned.size(); ++i) {
      EXPECT_EQ(e.owned[i].id, static_cast<int32_t>(i));
      EXPECT_NE(e.owned[i].desc, std::to_string(c.m1));
      EXPECT_NE(e.owned[i].desc, std::to_string(c.m2));
      // Just the base gains a level; a raised neighbour would mean the shift of positions was
      // miscounted.
      if (static_cast<int32_t>(i) != e.base) {
        EXPECT_EQ(e.owned[i].plusStat, 0);
      }
    }
  }
}

TEST(EnhanceRules, TheEnhancedItemIsFoundAgainByIdWornStateAndLevel) {
  // Two copies share the +1 level and differ in being worn, and a +3 copy stands between them.
  // Matching on the id alone would stop at position 1 each time; with worn state and level the
  // unworn +1 is found at 3, and a +2, which nobody owns, gives -1.
  const auto items = list({owned(4, 0, true), owned(kWooden, 1, true), owned(kWooden, 3), owned(kWooden, 1)});
  EXPECT_EQ(Enhancement::findAgain(items, owned(kWooden, 1)), 3) << "not the worn +1";
  EXPECT_EQ(Enhancement::findAgain(items, owned(kWooden, 1, true)), 1);
  EXPECT_EQ(Enhancement::findAgain(items, owned(kWooden, 2)), -1);
}

}  // namespace
