/*
 * Checks the order of the owned items. Equipped ones come first, by type and then falling grade;
 * the others go by falling grade, type, falling catalogue id and falling plusStat, and ties keep
 * their order. Afterwards each id is the entry's position in the list. The first tests call
 * inventoryOrder on lists in memory, the later ones run SaveSystem::sortItemDefault, which applies
 * the same order to the list in item.wps and writes it back only if a record changed.
 */
#include "data/inventory_order.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Only the keys of the order matter here; `name` tags each entry so moves can be followed.
ItemOwn entry(std::string name, std::string type, std::string grade, bool equipped,
              int32_t itemId = 0, int32_t plusStat = 0, int32_t id = 0) {
  // Designated initializers have to follow the order in which ItemOwn declares its fields. Fields
  // left out take their defaults.
  return ItemOwn{.id = id,
                 .itemId = itemId,
                 .type = std::move(type),
                 .name = std::move(name),
                 .grade = std::move(grade),
                 .costType = "gem",
                 .isEquip = equipped,
                 .plusStat = plusStat};
}

std::vector<std::string> names(const std::vector<ItemOwn>& list) {
  std::vector<std::string> out;
  for (const ItemOwn& it : list) out.push_back(it.name);
  return out;
}

// An id carries no identity of its own: it is the index in the list and must be renewed whenever
// the order changes.
void expectIdsArePositions(const std::vector<ItemOwn>& list) {
  for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].id, static_cast<int32_t>(i));
}

TEST(InventoryOrderTest, EquippedFirstThenGradeDescending) {
  const std::vector<ItemOwn> owned = {
      entry("soul3", "soul", "3", false, 9, 0, 0),
      entry("ball1", "ball", "1", true, 4, 0, 1),
      entry("shield4", "shield", "4", false, 3, 0, 2),
      entry("shield1", "shield", "1", true, 0, 0, 3),
  };
  const std::vector<ItemOwn> ordered = inventoryOrder(owned);
  // Shield4 precedes soul3 because grade is compared before catalogue id, although soul3 has the
  // higher id, 9 against 3. The equipped pair leads in spite of its grade 1.
  EXPECT_EQ(names(ordered), (std::vector<std::string>{"ball1", "shield1", "shield4", "soul3"}));
  expectIdsArePositions(ordered);
  // Everything but the id travels with the entry.
  EXPECT_EQ(ordered[2].itemId, 3);
  EXPECT_FALSE(ordered[2].isEquip);
  EXPECT_TRUE(ordered[0].isEquip);
}

struct OrderCase {
  const char* what;
  std::vector<ItemOwn> owned;
  std::vector<std::string> expected;
};

// GoogleTest finds this by argument lookup and prints the case's description instead of the bytes
// of the struct.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.what; }

class InventoryOrderCases : public ::testing::TestWithParam<OrderCase> {};

TEST_P(InventoryOrderCases, Orders) {
  const std::vector<ItemOwn> ordered = inventoryOrder(GetParam().owned);
  EXPECT_EQ(names(ordered), GetParam().expected);
  expectIdsArePositions(ordered);
}

// Each list is built so that a wrong order of keys shows. For example id12p0 has the lowest
// plusStat and still goes first, so plusStat decides only between equal catalogue ids; the two
// id10 entries then follow as 7 before 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, InventoryOrderCases,
    ::testing::Values(
        OrderCase{"equipped: type ascending, then grade descending",
                  {entry("soulA2", "soul", "2", true), entry("shield3", "shield", "3", true),
                   entry("soulB5", "soul", "5", true), entry("ball2", "ball", "2", true)},
                  {"ball2", "shield3", "soulB5", "soulA2"}},
        OrderCase{"equipped ignore itemId and plusStat: ties keep their order",
                  {entry("a", "soul", "4", true, 10, 0), entry("b", "soul", "4", true, 90, 5),
                   entry("c", "soul", "4", true, 50, 9)},
                  {"a", "b", "c"}},
        OrderCase{"others: grade, then type ball < shield < soul",
                  {entry("soul4", "soul", "4", false), entry("shield4", "shield", "4", false),
                   entry("ball3", "ball", "3", false), entry("ball4", "ball", "4", false),
                   entry("soul5", "soul", "5", false)},
                  {"soul5", "ball4", "shield4", "soul4", "ball3"}},
        OrderCase{"others: higher catalogue id first, then higher plusStat",
                  {entry("id10p1", "soul", "4", false, 10, 1),
                   entry("id12p0", "soul", "4", false, 12, 0),
                   entry("id10p7", "soul", "4", false, 10, 7)},
                  {"id12p0", "id10p7", "id10p1"}},
        OrderCase{"others equal in every key keep their order",
                  {entry("first", "ball", "2", false, 5, 3), entry("x", "ball", "3", false, 5, 3),
                   entry("second", "ball", "2", false, 5, 3),
                   entry("third", "ball", "2", false, 5, 3)},
                  {"x", "first", "second", "third"}},
        OrderCase{"an equipped low grade stays ahead of every unequipped item",
                  {entry("free5", "ball", "5", false), entry("worn1", "soul", "1", true)},
                  {"worn1", "free5"}},
        OrderCase{"empty list", {}, {}}));

// The old ids, one of them doubled and one negative, neither break the tie nor survive: the three
// entries stay in place and become 0, 1 and 2.
TEST(InventoryOrderTest, StaleIdsFromAFileAreRenumbered) {
  const std::vector<ItemOwn> owned = {entry("a", "ball", "2", false, 1, 0, 57),
                                      entry("b", "ball", "2", false, 1, 0, -3),
                                      entry("c", "ball", "2", false, 1, 0, 57)};
  const std::vector<ItemOwn> ordered = inventoryOrder(owned);
  EXPECT_EQ(names(ordered), (std::vector<std::string>{"a", "b", "c"}));
  expectIdsArePositions(ordered);
}

TEST(InventoryOrderTest, OrderingIsIdempotent) {
  const std::vector<ItemOwn> owned = {
      entry("a", "soul", "3", false, 9, 2), entry("b", "ball", "5", true, 36),
      entry("c", "soul", "3", false, 9, 4), entry("d", "shield", "4", true, 19),
      entry("e", "ball", "3", false, 24), entry("f", "soul", "5", true, 51)};
  const std::vector<ItemOwn> once = inventoryOrder(owned);
  // Whole records are compared, ids included, so ordering an ordered list must change nothing.
  // Leaving such a list unwritten in sortItemDefault rests on this.
  EXPECT_EQ(inventoryOrder(once), once);
}

}  // namespace

#include "data/save_files.h"
#include "temp_data_dir.h"

namespace {

// The unnamed namespace is the same one as above, so entry, names and expectIdsArePositions can be
// used here. The base class supplies file() for paths in the test's data directory.
class SortItemDefaultTest : public TempDataDirTest {};

TEST_F(SortItemDefaultTest, SortsRenumbersAndSavesTheOwnedList) {
  SaveSystem::SaveItem({
      entry("soul3", "soul", "3", false, 9, 0, 0),
      entry("ball1", "ball", "1", true, 4, 0, 1),
      entry("shield4", "shield", "4", false, 3, 0, 2),
      entry("shield1", "shield", "1", true, 0, 0, 3),
  });
  SaveSystem::sortItemDefault();
  // The result is loaded again from the save, so the test covers the write as well as the order.
  const std::vector<ItemOwn> saved = SaveSystem::LoadItemOwn().itemOwn;
  EXPECT_EQ(names(saved), (std::vector<std::string>{"ball1", "shield1", "shield4", "soul3"}));
  expectIdsArePositions(saved);
}

TEST_F(SortItemDefaultTest, EmptyListStaysEmpty) {
  SaveSystem::SaveItem({});
  SaveSystem::sortItemDefault();
  EXPECT_TRUE(SaveSystem::LoadItemOwn().itemOwn.empty());
}

TEST_F(SortItemDefaultTest, MissingFileGivesTheSortedStarterInventory) {
  // With no file to load, the sort works on the starter items and stores them. Both Wooden items
  // are the basic ones, and the ball comes before the shield by type.
  SaveSystem::sortItemDefault();
  const std::vector<ItemOwn> saved = SaveSystem::LoadItemOwn().itemOwn;
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0].name, "Wooden Ball");
  EXPECT_EQ(saved[1].name, "Wooden Shield");
  expectIdsArePositions(saved);
}

TEST_F(SortItemDefaultTest, DamagedFileIsLeftAsItWas) {
  // The length is given because the text contains zero bytes; without it the string would end at
  // the first one and be empty.
  const std::string garbage("\x00\x01\x00\x00", 4);
  ASSERT_TRUE(vel::writeFileAtomic(file("item.wps"), garbage).ok());
  // A file that cannot be read must raise an error and not be replaced by a default list. The
  // bytes are compared afterwards to show that nothing was written.
  EXPECT_THROW(SaveSystem::sortItemDefault(), SaveFileError);
  auto after = vel::readWholeFile(file("item.wps"));
  ASSERT_TRUE(after.ok());
  EXPECT_EQ(after->bytes, garbage);
}

TEST_F(SortItemDefaultTest, OnlyAListOutOfOrderIsWrittenAgain) {
  // The write hook outlives the test that sets it. This destructor removes it even when an ASSERT
  // leaves the test early, so that later tests can write again.
  struct Unhook {
    ~Unhook() { vel::setWriteFaultHook(nullptr); }
  } unhook;
  const std::vector<ItemOwn> unsorted = {entry("soul3", "soul", "3", false, 9, 0, 0),
                                         entry("ball1", "ball", "1", true, 4, 0, 1)};
  // Has to be saved before the hook is set, as it writes the same file that the hook makes fail.
  SaveSystem::SaveItem(unsorted);
  // Writing the owned list fails from here on: a write that is tried throws.
  vel::setWriteFaultHook([](const std::filesystem::path& path, vel::WriteStep) { return path.filename() == "item.wps"; });
  // Proves that the hook really catches the write; without this the EXPECT_NO_THROW further down
  // would mean little.
  EXPECT_THROW(SaveSystem::sortItemDefault(), SaveFileError) << "an unsorted list is written";
  vel::setWriteFaultHook(nullptr);
  // With the hook gone the same call succeeds, so the failed attempt left the list readable.
  SaveSystem::sortItemDefault();
  const std::vector<ItemOwn> sorted = SaveSystem::LoadItemOwn().itemOwn;
  ASSERT_EQ(names(sorted), (std::vector<std::string>{"ball1", "soul3"}));

  // The same fault again, now over an ordered list: since an attempted write would throw, a quiet
  // return shows that none was tried.
  vel::setWriteFaultHook([](const std::filesystem::path& path, vel::WriteStep) { return path.filename() == "item.wps"; });
  EXPECT_NO_THROW(SaveSystem::sortItemDefault()) << "the same records are not written again";
  vel::setWriteFaultHook(nullptr);
  EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn, sorted);

  // In order, but with ids that are not the positions: written, renumbered.
  std::vector<ItemOwn> misnumbered = sorted;
  // The order is right but the second entry should have id 1, and that difference alone is enough
  // for a write.
  misnumbered[1].id = 7;
  SaveSystem::SaveItem(misnumbered);
  SaveSystem::sortItemDefault();
  expectIdsArePositions(SaveSystem::LoadItemOwn().itemOwn);
}

}  // namespace
