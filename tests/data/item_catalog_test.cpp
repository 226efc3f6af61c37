/*
 * Holds the item catalogue to fixed expectations: 135 items, each with its index as id. Broad
 * checks go over the whole table with counts, column totals, prices, name endings and effect
 * texts, and ten chosen rows are compared field by field. The last tests cover the two ways to
 * reach the data: ItemCatalog::find gives a pointer into the shared table or null, and
 * SaveSystem::getListItem gives a copy.
 */
#include "data/item_catalog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

const std::vector<Item>& table() { return ItemCatalog::items(); }

TEST(ItemCatalogTest, HasEveryIdInOrder) {
  // The other tests index the table directly, as in table()[21], and that is only the item with id
  // 21 while ids equal positions.
  ASSERT_EQ(table().size(), 135u);
  for (std::size_t k = 0; k < table().size(); ++k) EXPECT_EQ(table()[k].id, static_cast<int32_t>(k));
}

TEST(ItemCatalogTest, CountsByTypeAndGrade) {
  std::map<std::string, int> byType, byGrade;
  for (const Item& it : table()) {
    ++byType[it.type];
    ++byGrade[it.grade];
  }
  // Thirty sets of a shield, a ball and two souls make 30, 30 and 60. The eight basic items add
  // four shields and four balls, and seven souls outside any set make up the rest of the 135.
  EXPECT_EQ(byType, (std::map<std::string, int>{{"ball", 34}, {"shield", 34}, {"soul", 67}}));
  EXPECT_EQ(byGrade,
            (std::map<std::string, int>{{"1", 2}, {"2", 23}, {"3", 37}, {"4", 53}, {"5", 20}}));
}

TEST(ItemCatalogTest, NamesAndDescriptionsFitTheirType) {
  const std::map<std::string, std::string> suffix = {
      {"shield", " Shield"}, {"ball", " Ball"}, {"soul", " Soul"}};
  for (const Item& it : table()) {
    SCOPED_TRACE(it.id);
    // Stops on an unknown type, for which at() would throw on the next line.
    ASSERT_TRUE(suffix.count(it.type));
    const std::string& s = suffix.at(it.type);
    // The name must be longer than its ending, which keeps the subtraction below from wrapping
    // around and demands some text before the type word.
    ASSERT_GT(it.name.size(), s.size());
    EXPECT_EQ(it.name.substr(it.name.size() - s.size()), s);
    ASSERT_FALSE(it.desc.empty());
    EXPECT_EQ(it.desc.back(), '.');
  }
}

// The four bonuses and the price, summed per type over the whole table: a slip in any
// single number of any row shows up here, not only in the rows checked field by field.
TEST(ItemCatalogTest, ColumnTotalsByType) {
  struct Totals {
    int64_t hp = 0, atk = 0, def = 0, spd = 0, price = 0;
    bool operator==(const Totals&) const = default;
  };
  std::map<std::string, Totals> got;
  for (const Item& it : table()) {
    // An unknown type would create an entry of its own here, which the size comparison at the end
    // of the test reports.
    Totals& t = got[it.type];
    t.hp += it.hpup;
    t.atk += it.atkup;
    t.def += it.defup;
    t.spd += it.spdup;
    t.price += it.price;
  }
  // The columns are hp, atk, def, spd and price. Of the 87500 for balls, 53000 belong to item 98
  // alone, so a new or changed item means adjusting the totals of its type.
  const std::map<std::string, Totals> want = {
      {"shield", {559, 69, 254, 1, 50000}},
      {"ball", {55, 222, 72, 24, 87500}},
      {"soul", {311, 216, 168, 49, 122000}},
  };
  for (const auto& [type, w] : want) {
    SCOPED_TRACE(type);
    const Totals& g = got[type];
    EXPECT_EQ(g.hp, w.hp);
    EXPECT_EQ(g.atk, w.atk);
    EXPECT_EQ(g.def, w.def);
    EXPECT_EQ(g.spd, w.spd);
    EXPECT_EQ(g.price, w.price);
  }
  EXPECT_EQ(got.size(), want.size());
}

TEST(ItemCatalogTest, OnlyTheFourBasicStarterItemsCostGold) {
  for (const Item& it : table()) {
    const bool gold = it.id == 0 || it.id == 1 || it.id == 4 || it.id == 5;
    EXPECT_EQ(it.costType, gold ? "gold" : "gem") << it.id;
  }
}

// Beyond the eight basic items, prices follow type and grade; the Gaia Ball is the one outlier.
TEST(ItemCatalogTest, PricesFollowTypeAndGrade) {
  // Grade "1" is missing on purpose of the rule: only basic items have it, so a grade 1 item with
  // an id of 8 or more fails. A soul of grade 3 may cost either 1000 or 1400.
  const std::map<std::string, std::map<std::string, std::set<int32_t>>> allowed = {
      {"shield", {{"2", {1000}}, {"3", {1000}}, {"4", {1500}}, {"5", {3000}}}},
      {"ball", {{"2", {500}}, {"3", {500}}, {"4", {1000}}, {"5", {3000}}}},
      {"soul", {{"2", {1000}}, {"3", {1000, 1400}}, {"4", {2000}}, {"5", {3000}}}},
  };
  // Indexed by id: four shields and then four balls with the same prices. In each four the first
  // two are paid in gold and the last two in gems.
  const int32_t basic[8] = {1000, 2000, 500, 1000, 1000, 2000, 500, 1000};
  for (const Item& it : table()) {
    SCOPED_TRACE(it.id);
    if (it.id < 8) {
      EXPECT_EQ(it.price, basic[it.id]);
    } else if (it.id == 98) {
      EXPECT_EQ(it.price, 53000);
    } else {
      // Checked first because at() throws for a grade that is not listed.
      ASSERT_TRUE(allowed.at(it.type).count(it.grade));
      EXPECT_TRUE(allowed.at(it.type).at(it.grade).count(it.price)) << it.price;
    }
  }
}

TEST(ItemCatalogTest, EffectTextsAreWellFormed) {
  // The match covers the whole line, so it allows at most one space before the plus sign and
  // nothing after the number.
  const std::regex line("(HP|ATK|DEF|SPD) ?\\+[0-9]+");
  // Each item falls into one of three groups: a dash for no set, an empty text, which only souls
  // have, or one or two bonus lines.
  const std::set<int32_t> dash = {0, 1, 2, 3, 4, 5, 6, 7, 9};
  const std::set<int32_t> empty = {27, 48, 65, 78, 95, 116};
  for (const Item& it : table()) {
    SCOPED_TRACE(it.id);
    if (dash.count(it.id)) {
      EXPECT_EQ(it.effect, "-");
      continue;
    }
    if (empty.count(it.id)) {
      EXPECT_EQ(it.effect, "");
      EXPECT_EQ(it.type, "soul");
      continue;
    }
    const auto nl = it.effect.find('\n');
    // Without a newline nl is npos and substr takes the whole text, so single lines pass through
    // here too. A third line would fail below, since the pattern matches no newline.
    EXPECT_TRUE(std::regex_match(it.effect.substr(0, nl), line)) << it.effect;
    if (nl != std::string::npos) {
      EXPECT_TRUE(std::regex_match(it.effect.substr(nl + 1), line)) << it.effect;
    }
    // A space before the plus sign is a slip that only the Golem and Bat balls carry.
    EXPECT_EQ(it.effect.find(' ') != std::string::npos, it.id == 21 || it.id == 24);
  }
  EXPECT_EQ(table()[21].effect, "HP +15\nDEF+7");
  EXPECT_EQ(table()[24].effect, "ATK +7");
}

// Every family is a shield, a ball and two souls sharing one bonus text; the Mushroom and
// Seal families share "HP+10\nDEF+2" and the Bat and Snake families "ATK+7".
TEST(ItemCatalogTest, FamiliesShareTheirEffectText) {
  struct Count {
    int shield = 0, ball = 0, soul = 0;
  };
  std::map<std::string, Count> byEffect;
  for (const Item& it : table()) {
    if (it.effect == "-" || it.effect.empty()) continue;
    std::string e = it.effect;
    // Drops the space before each plus sign so that "HP +15\nDEF+7" of the Golem Ball falls under
    // the same key as the rest of its family. Each round removes one character, so the loop ends
    // when none is left.
    for (std::size_t p; (p = e.find(" +")) != std::string::npos;) e.erase(p, 1);
    Count& c = byEffect[e];
    (it.type == "shield" ? c.shield : it.type == "ball" ? c.ball : c.soul)++;
  }
  int families = 0;
  for (const auto& [effect, c] : byEffect) {
    SCOPED_TRACE(effect);
    // Texts shared by two families must have twice the pieces: two shields, two balls and four
    // souls.
    const int n = (effect == "HP+10\nDEF+2" || effect == "ATK+7") ? 2 : 1;
    EXPECT_EQ(c.shield, n);
    EXPECT_EQ(c.ball, n);
    EXPECT_EQ(c.soul, 2 * n);
    // One shield stands for one family. There are 28 different texts, two of them counted double,
    // which gives 30.
    families += c.shield;
  }
  EXPECT_EQ(families, 30);
}

TEST(ItemCatalogTest, CompleteRows) {
  // The rows include the first and last id, the dash, the empty text, the spaced text and the
  // price outlier.
  const Item rows[] = {
      {0, "shield", "Wooden Shield", "Basic Shield made by wood.", "1", 2, 0, 1, 0, 1000, "gold", "-"},
      {4, "ball", "Wooden Ball", "Ball made by wood.", "1", 0, 1, 0, 0, 1000, "gold", "-"},
      {9, "soul", "Wolf Soul", "Soul of normal wolf.", "3", 0, 2, 1, 0, 1400, "gem", "-"},
      {21, "ball", "Golem Ball", "Ball made using golem armor.", "4", 0, 8, 5, 0, 1000, "gem", "HP +15\nDEF+7"},
      {27, "soul", "Bird Soul", "Soul of Bird.", "3", 0, 0, 1, 2, 1400, "gem", ""},
      {43, "shield", "Nessie Shield", "Shield made using nessie scale root.", "4", 15, 3, 8, 0, 1500, "gem", "ATK+7\nSPD+4"},
      {83, "soul", "Ancient Ring Soul", "Soul of Legendary Ancient.", "5", 0, 6, 5, 10, 3000, "gem", "ATK+15\nDEF+15"},
      {98, "ball", "Gaia Ball", "Ball made using gaia scale.", "5", 10, 9, 5, 0, 53000, "gem", "HP+40\nDEF+10"},
      {105, "soul", "Leviathan Fin Soul", "Soul of leviathan Dragon.", "5", 0, 7, 5, 2, 3000, "gem", "ATK+10\nDEF+10"},
      {134, "soul", "Easter Chicken Soul", "Soul of easter chicken.", "4", 10, 7, 3, 0, 2000, "gem", "ATK+2\nDEF+10"},
  };
  for (const Item& want : rows) {
    SCOPED_TRACE(want.id);
    const Item* got = ItemCatalog::find(want.id);
    // Ends the test on a missing id before the pointer is used.
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->id, want.id);
    EXPECT_EQ(got->type, want.type);
    EXPECT_EQ(got->name, want.name);
    EXPECT_EQ(got->desc, want.desc);
    EXPECT_EQ(got->grade, want.grade);
    EXPECT_EQ(got->hpup, want.hpup);
    EXPECT_EQ(got->atkup, want.atkup);
    EXPECT_EQ(got->defup, want.defup);
    EXPECT_EQ(got->spdup, want.spdup);
    EXPECT_EQ(got->price, want.price);
    EXPECT_EQ(got->costType, want.costType);
    EXPECT_EQ(got->effect, want.effect);
  }
}

TEST(ItemCatalogTest, FindRejectsIdsOutsideTheCatalogue) {
  // The first id past the end and the int32_t limits must give null, not an access outside the
  // table.
  for (int32_t id : {-1, 135, 1000, INT32_MIN, INT32_MAX}) EXPECT_EQ(ItemCatalog::find(id), nullptr) << id;
  EXPECT_EQ(ItemCatalog::find(0), &table()[0]);
  EXPECT_EQ(ItemCatalog::find(134), &table()[134]);
}

TEST(ItemCatalogTest, GetListItemIsACopyTheCallerOwns) {
  std::vector<Item> first = SaveSystem::getListItem();
  ASSERT_EQ(first, table());
  // Changes a name, a price and the length of the first copy. A second copy and the table itself
  // must show none of it.
  first[0].name = "changed";
  first[98].price = 1;
  first.pop_back();
  const std::vector<Item> second = SaveSystem::getListItem();
  EXPECT_EQ(second.size(), 135u);
  EXPECT_EQ(second[0].name, "Wooden Shield");
  EXPECT_EQ(second[98].price, 53000);
  EXPECT_EQ(table()[0].name, "Wooden Shield");
}

}  // namespace
