#include "data/pet_catalog.h"

#include <gtest/gtest.h>

#include "data/item_catalog.h"

namespace {

TEST(PetCatalogTest, SixPetsInIdOrderNoneOwned) {
  const std::vector<PetOwn> pets = PetCatalog::defaultPets();
  ASSERT_EQ(pets.size(), 6u);
  for (std::size_t k = 0; k < pets.size(); ++k) {
    const PetOwn& p = pets[k];
    SCOPED_TRACE(k);
    EXPECT_EQ(p.id, static_cast<int32_t>(k));
    EXPECT_EQ(p.desc, "-");
    EXPECT_EQ(p.currentExp, 0);
    EXPECT_FALSE(p.isOwn);
    EXPECT_FALSE(p.isEquip);
    EXPECT_EQ(p.plusStat, 0);
    EXPECT_GE(p.grade, 3);
    EXPECT_LE(p.grade, 5);
  }
}

TEST(PetCatalogTest, EveryMaterialIsASoul) {
  for (const PetOwn& p : PetCatalog::defaultPets()) {
    for (int32_t m : {p.material1, p.material2, p.material3, p.material4}) {
      const Item* item = ItemCatalog::find(m);
      ASSERT_NE(item, nullptr) << p.name << " " << m;
      EXPECT_EQ(item->type, "soul") << p.name << " " << m;
    }
  }
}

TEST(PetCatalogTest, CompleteRows) {
  const std::vector<PetOwn> pets = PetCatalog::defaultPets();
  EXPECT_EQ(pets[0], PetOwn(0, "Slime Falcon", "-", 3, 15, 2, 2, 3, 0, false, false, 0, 8, 17, 27, 95));
  EXPECT_EQ(pets[3], PetOwn(3, "Talos", "-", 4, 30, 3, 4, 4, 0, false, false, 0, 11, 12, 117, 118));
  EXPECT_EQ(pets[4].name, "Quelzalcoatl");
  EXPECT_EQ(pets[5], PetOwn(5, "Kaizer", "-", 5, 30, 5, 4, 2, 0, false, false, 0, 51, 53, 102, 104));
}

TEST(PetCatalogTest, EachCallIsAFreshList) {
  std::vector<PetOwn> a = PetCatalog::defaultPets();
  a[0].isOwn = true;
  a.clear();
  EXPECT_FALSE(PetCatalog::defaultPets()[0].isOwn);
}

}  // namespace
