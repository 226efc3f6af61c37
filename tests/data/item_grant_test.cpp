/*
 * Checks how catalogue items become inventory entries, first on plain vectors and then through the
 * save file. The vector tests turn a catalogue record into an owned entry and append several by
 * id; the file tests send the same rule through the grant calls and read the result back with a
 * new load. Both halves rest on two rules: a new entry's id is the list length before it is added,
 * and a request holding an unknown item id changes nothing.
 */
#include "data/item_grant.h"

#include <gtest/gtest.h>

#include "data/item_catalog.h"

namespace {

// Fields left out of the expected entry, such as isEquip and plusStat, are still compared, at
// their default values.
TEST(ItemGrantTest, OwnedCopyTakesEveryCatalogueField) {
  const Item& gaia = *ItemCatalog::find(98);
  const ItemOwn own = ownedItemFrom(gaia, 7);
  EXPECT_EQ(own, (ItemOwn{.id = 7,
                          .itemId = 98,
                          .type = "ball",
                          .name = "Gaia Ball",
                          .desc = "Ball made using gaia scale.",
                          .grade = "5",
                          .hpup = 10,
                          .atkup = 9,
                          .defup = 5,
                          .price = 53000,
                          .costType = "gem",
                          .effect = "HP+40\nDEF+10"}));
}

TEST(ItemGrantTest, AppendsWithIdEqualToListLength) {
  // Ids 0 to 6 are taken, so the next one is 7. Entry 3 is equipped to show that the flag does not
  // spread to the new entry.
  std::vector<ItemOwn> owned(7);
  for (int i = 0; i < 7; ++i) owned[i].id = i;
  owned[3].isEquip = true;
  const int32_t ids[] = {21};
  ASSERT_TRUE(appendCatalogItems(owned, ids).ok());
  ASSERT_EQ(owned.size(), 8u);
  EXPECT_EQ(owned[7].id, 7);
  EXPECT_EQ(owned[7].itemId, 21);
  EXPECT_EQ(owned[7].effect, "HP +15\nDEF+7");
  EXPECT_FALSE(owned[7].isEquip);
  EXPECT_EQ(owned[7].plusStat, 0);
}

TEST(ItemGrantTest, TheSameItemTwiceGivesTwoEntries) {
  std::vector<ItemOwn> owned;
  const int32_t ids[] = {8, 8, 134};
  ASSERT_TRUE(appendCatalogItems(owned, ids).ok());
  ASSERT_EQ(owned.size(), 3u);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(owned[i].id, i);
  EXPECT_EQ(owned[0].itemId, 8);
  EXPECT_EQ(owned[1].itemId, 8);
  EXPECT_EQ(owned[2].name, "Easter Chicken Soul");
}

TEST(ItemGrantTest, AnUnknownIdGrantsNothing) {
  std::vector<ItemOwn> owned(2);
  const std::vector<ItemOwn> before = owned;
  for (int32_t bad : {-1, 135}) {
    // The bad id stands between two valid ones, so a loop that appended while it checked would
    // already have added item 4 when it failed. Catalogue ids run from 0 to 134, which makes -1
    // and 135 the nearest values outside.
    const int32_t ids[] = {4, bad, 5};
    const vel::Status st = appendCatalogItems(owned, ids);
    ASSERT_FALSE(st.ok());
    EXPECT_NE(st.error().message.find(std::to_string(bad)), std::string::npos);
    EXPECT_EQ(owned, before);
  }
}

}  // namespace

#include "data/save_files.h"
#include "temp_data_dir.h"

namespace {

class ItemGrantFileTest : public TempDataDirTest {};

TEST_F(ItemGrantFileTest, GrantAppendsToTheStarterInventoryAndSaves) {
  ASSERT_TRUE(SaveSystem::grantItem(98).ok());
  const std::vector<ItemOwn> owned = SaveSystem::LoadItemOwn().itemOwn;
  ASSERT_EQ(owned.size(), 3u);
  EXPECT_EQ(owned[0].name, "Wooden Shield");
  EXPECT_EQ(owned[1].name, "Wooden Ball");
  EXPECT_EQ(owned[2], ownedItemFrom(*ItemCatalog::find(98), 2));
}

TEST_F(ItemGrantFileTest, SeveralItemsInOneGrantAndTwoGrantsOfOneItem) {
  const int32_t ids[] = {8, 17};
  ASSERT_TRUE(SaveSystem::grantItems(ids).ok());
  ASSERT_TRUE(SaveSystem::grantItem(8).ok());
  const std::vector<ItemOwn> owned = SaveSystem::LoadItemOwn().itemOwn;
  ASSERT_EQ(owned.size(), 5u);
  // Items 0 and 4 are the starter entries. The last 8 gets its own entry with id 4 instead of
  // merging with the one at index 2.
  const int32_t expectedItemIds[] = {0, 4, 8, 17, 8};
  for (int32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(owned[i].id, i);
    EXPECT_EQ(owned[i].itemId, expectedItemIds[i]);
  }
}

// The id of a new entry is the list length, whatever ids the stored entries carry.
TEST_F(ItemGrantFileTest, IdIsTheListLengthEvenWithStaleIds) {
  std::vector<ItemOwn> stored = SaveSystem::LoadItemOwn().itemOwn;
  // With both stored ids at 40, numbering from the highest id would give 41, while the list length
  // gives 2.
  stored[0].id = 40;
  stored[1].id = 40;
  SaveSystem::SaveItem(stored);
  ASSERT_TRUE(SaveSystem::grantItem(5).ok());
  const std::vector<ItemOwn> owned = SaveSystem::LoadItemOwn().itemOwn;
  ASSERT_EQ(owned.size(), 3u);
  EXPECT_EQ(owned[0].id, 40);
  EXPECT_EQ(owned[2].id, 2);
}

TEST_F(ItemGrantFileTest, UnknownIdWritesNothing) {
  // Item 4 alone could be granted, yet not even a file with the starter entries may appear when
  // 135 fails the request.
  const int32_t ids[] = {4, 135};
  EXPECT_FALSE(SaveSystem::grantItems(ids).ok());
  EXPECT_FALSE(std::filesystem::exists(file("item.wps")));
  SaveSystem::LoadItemOwn();
  EXPECT_FALSE(SaveSystem::grantItem(-1).ok());
  EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.size(), 2u);
}

TEST_F(ItemGrantFileTest, DamagedFileIsNeitherGrantedIntoNorReplaced) {
  const std::string garbage = "not a save file";
  ASSERT_TRUE(vel::writeFileAtomic(file("item.wps"), garbage).ok());
  // Damage is reported by an exception, not by a failed status, and the bytes on disk must stay as
  // they were.
  EXPECT_THROW((void)SaveSystem::grantItem(4), SaveFileError);
  auto after = vel::readWholeFile(file("item.wps"));
  ASSERT_TRUE(after.ok());
  EXPECT_EQ(after->bytes, garbage);
}

}  // namespace
