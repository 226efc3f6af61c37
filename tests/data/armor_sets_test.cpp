/*
 * Checks the armor set table against the item catalogue, so that the bonus of each set is the one
 * its pieces announce in their text. parseSetText turns such a text into a Bonus, and the
 * comparison runs both ways: from each set to its four items, and from each catalogue item to the
 * number of sets that hold it. The remaining tests cover the numbering against the body sprites
 * and the lookups by key, number, worn pieces and single piece. Lookups are compared by address,
 * so they must return the table's own rows and not copies.
 */
#include "data/armor_sets.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/item_catalog.h"
#include "data/item_sprite_paths.h"

namespace {

struct Bonus {
  int32_t hp = 0, atk = 0, def = 0, spd = 0;
  bool operator==(const Bonus&) const = default;
};

// Lets a failed comparison print the four stats instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const Bonus& b) {
  return os << "HP " << b.hp << " ATK " << b.atk << " DEF " << b.def << " SPD " << b.spd;
}

// A catalogue set text such as "HP+15", "ATK +7" or "HP +15\nDEF+7"; nothing for a
// line that is not one stat and a number.
std::optional<Bonus> parseSetText(const std::string& text) {
  Bonus b;
  std::size_t start = 0;
  // The test is <= so that an empty text still runs through once and is refused for its missing
  // plus sign. A text ending in a newline is refused the same way, by its empty last line.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // Without its spaces "HP +15" reads the same as "HP+15".
    std::erase(line, ' ');
    const std::size_t plus = line.find('+');
    // Refuses a line without a plus sign, such as "-", and one with nothing after it.
    if (plus == std::string::npos || plus + 1 >= line.size()) return std::nullopt;
    const std::string name = line.substr(0, plus);
    const std::string digits = line.substr(plus + 1);
    // Without this check std::stoi would read "7x" as 7 and throw on a text with no leading
    // number.
    if (digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const int32_t value = std::stoi(digits);
    if (name == "HP") b.hp += value;
    else if (name == "ATK") b.atk += value;
    else if (name == "DEF") b.def += value;
    else if (name == "SPD") b.spd += value;
    else return std::nullopt;
    // Steps over the newline. After the last line end equals the size, so start moves one past it
    // and the loop ends.
    start = end + 1;
  }
  return b;
}

TEST(ArmorSetTableParse, ReadsBothFormsOfTheCatalogueText) {
  EXPECT_EQ(parseSetText("HP+15"), (Bonus{15, 0, 0, 0}));
  EXPECT_EQ(parseSetText("HP +15\nDEF+7"), (Bonus{15, 0, 7, 0}));
  EXPECT_EQ(parseSetText("ATK +7"), (Bonus{0, 7, 0, 0}));
  EXPECT_FALSE(parseSetText("-"));
  EXPECT_FALSE(parseSetText(""));
}

TEST(ArmorSetTable, EachRowIsWhatItsFourCatalogueItemsAnnounce) {
  for (const auto& set : ArmorSetTable::sets()) {
    SCOPED_TRACE(std::string(set.key));
    const std::pair<int32_t, const char*> pieces[] = {
        {set.shield, "shield"}, {set.ball, "ball"}, {set.soulA, "soul"}, {set.soulB, "soul"}};
    for (const auto& [id, type] : pieces) {
      const Item* item = ItemCatalog::find(id);
      // Ends the test on an id the catalogue lacks, since the item is dereferenced right after.
      ASSERT_NE(item, nullptr) << id;
      EXPECT_EQ(item->type, type) << id;
      EXPECT_EQ(parseSetText(item->effect), (Bonus{set.hp, set.atk, set.def, set.spd}))
          << id << " says \"" << item->effect << "\"";
    }
  }
}

TEST(ArmorSetTable, EveryCatalogueItemWithASetTextIsInExactlyOneRow) {
  // An id in no row reads as 0 through operator[], which is what an item without a set text must
  // give. An id listed twice counts 2 and fails, even within a single row.
  std::map<int32_t, int> rowsOf;
  for (const auto& set : ArmorSetTable::sets())
    for (int32_t id : {set.shield, set.ball, set.soulA, set.soulB}) ++rowsOf[id];
  for (const Item& item : ItemCatalog::items()) {
    const bool hasSetText = parseSetText(item.effect).has_value();
    EXPECT_EQ(rowsOf[item.id], hasSetText ? 1 : 0) << item.id << " " << item.name;
  }
}

TEST(ArmorSetTable, NumbersAndKeysRunInTableOrderAndMatchTheBodySprites) {
  const auto bodies = ItemSpritePaths::setBodies();
  // The sprites have one entry more than the sets because the base body comes first. A set's
  // number is therefore its sprite index plus one: the first set is number 2 at index 1.
  ASSERT_EQ(bodies.size(), ArmorSetTable::sets().size() + 1);
  EXPECT_EQ(bodies[0].number, ArmorSetTable::base().number);
  EXPECT_EQ(bodies[0].key, ArmorSetTable::base().key);
  int32_t expected = 2;
  for (const auto& set : ArmorSetTable::sets()) {
    EXPECT_EQ(set.number, expected);
    EXPECT_EQ(bodies[static_cast<std::size_t>(expected - 1)].key, set.key) << expected;
    EXPECT_EQ(ArmorSetTable::byNumber(set.number), &set);
    EXPECT_EQ(ArmorSetTable::byKey(set.key), &set);
    EXPECT_FALSE(set.name.empty());
    ++expected;
  }
}

TEST(ArmorSetTable, LookupsOfTheBaseBodyAndOfUnknownKeysAndNumbers) {
  EXPECT_EQ(ArmorSetTable::byKey("base"), &ArmorSetTable::base());
  EXPECT_EQ(ArmorSetTable::byNumber(1), &ArmorSetTable::base());
  for (const char* key : {"", "Slime", "slime ", "dragon"}) EXPECT_EQ(ArmorSetTable::byKey(key), nullptr) << key;
  // The 31 numbers in use are 1 for the base body and 2 to 31 for the thirty sets, so 32 is the
  // first one past the end.
  for (int32_t n : {0, -1, 32, 1000}) EXPECT_EQ(ArmorSetTable::byNumber(n), nullptr) << n;
  EXPECT_EQ(ArmorSetTable::byKey("chineseYear")->name, "Chinese Tiger Set Armor");
}

struct WornCase {
  int32_t shield, ball, soul1, soul2;
  const char* key;  // nullptr: no set
};

TEST(ArmorSetTable, WornSetFromFourPieces) {
  // The slime set is shield 18, ball 20 and souls 8 and 17. Only the two souls may trade places;
  // the cases without a set each break one condition, such as the same soul worn twice.
  const WornCase cases[] = {
      {18, 20, 8, 17, "slime"},
      {18, 20, 17, 8, "slime"},        // souls in either order
      {58, 55, 63, 61, "worm"},
      {128, 127, 129, 130, "chineseYear"},
      {18, 20, 8, 9, nullptr},         // three pieces and a foreign soul
      {18, 20, 8, 8, nullptr},         // one soul counted twice
      {18, 21, 8, 17, nullptr},        // a ball of another family
      {20, 18, 8, 17, nullptr},        // shield and ball swapped
      {8, 17, 18, 20, nullptr},        // souls in the shield and ball places
      {-1, 20, 8, 17, nullptr},
      {18, 20, -9, -9, nullptr},
  };
  for (const auto& c : cases) {
    const auto* set = ArmorSetTable::worn(c.shield, c.ball, c.soul1, c.soul2);
    SCOPED_TRACE(std::to_string(c.shield) + " " + std::to_string(c.ball) + " " + std::to_string(c.soul1) + " " +
                 std::to_string(c.soul2));
    if (c.key) {
      // Stops here on a missing set, because the next line reads its key.
      ASSERT_NE(set, nullptr);
      EXPECT_EQ(set->key, c.key);
    } else {
      EXPECT_EQ(set, nullptr);
    }
  }
}

TEST(ArmorSetTable, EveryPieceFindsItsOwnSetAndOtherItemsNone) {
  for (const auto& set : ArmorSetTable::sets())
    for (int32_t piece : {set.shield, set.ball, set.soulA, set.soulB})
      EXPECT_EQ(ArmorSetTable::withPiece(piece), &set) << set.key << " " << piece;
  // Items 0, 1 and 4 exist but belong to no set, while 135 and -1 are not in the catalogue at all.
  for (int32_t other : {0, 4, 1, 135, -1}) EXPECT_EQ(ArmorSetTable::withPiece(other), nullptr) << other;
}

}  // namespace
