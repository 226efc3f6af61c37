/*
 * Checks the starting pet list that PetCatalog builds: its order and unowned state, its links into
 * ItemCatalog, and a few rows in full. Every test asks for the list anew, and the last one proves
 * that a caller may change or empty its own list without affecting the next.
 */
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
    // The id equals the position in the list, so inserting a pet in the middle would shift the ids
    // of those after it.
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
      // ASSERT stops the test here, because the next line reads through the pointer. An id missing
      // from the item catalog therefore ends the test at the first such pet.
      ASSERT_NE(item, nullptr) << p.name << " " << m;
      EXPECT_EQ(item->type, "soul") << p.name << " " << m;
    }
  }
}

TEST(PetCatalogTest, CompleteRows) {
  const std::vector<PetOwn> pets = PetCatalog::defaultPets();
  // Fields left out take their defaults and are compared too, so this row also demands id 0 and no
  // experience. The extra parentheses are needed because the preprocessor would split the macro's
  // arguments at the commas inside the braces.
  EXPECT_EQ(pets[0], (PetOwn{.name = "Slime Falcon",
                             .desc = "-",
                             .grade = 3,
                             .baseHp = 15,
                             .baseAtk = 2,
                             .baseDef = 2,
                             .baseSpd = 3,
                             .material1 = 8,
                             .material2 = 17,
                             .material3 = 27,
                             .material4 = 95}));
  EXPECT_EQ(pets[3], (PetOwn{.id = 3,
                             .name = "Talos",
                             .desc = "-",
                             .grade = 4,
                             .baseHp = 30,
                             .baseAtk = 3,
                             .baseDef = 4,
                             .baseSpd = 4,
                             .material1 = 11,
                             .material2 = 12,
                             .material3 = 117,
                             .material4 = 118}));
  EXPECT_EQ(pets[4].name, "Quelzalcoatl");
  EXPECT_EQ(pets[5], (PetOwn{.id = 5,
                             .name = "Kaizer",
                             .desc = "-",
                             .grade = 5,
                             .baseHp = 30,
                             .baseAtk = 5,
                             .baseDef = 4,
                             .baseSpd = 2,
                             .material1 = 51,
                             .material2 = 53,
                             .material3 = 102,
                             .material4 = 104}));
}

TEST(PetCatalogTest, EachCallIsAFreshList) {
  std::vector<PetOwn> a = PetCatalog::defaultPets();
  a[0].isOwn = true;
  a.clear();
  EXPECT_FALSE(PetCatalog::defaultPets()[0].isOwn);
}

}  // namespace
