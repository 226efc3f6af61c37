#include "data/pet_catalog.h"

namespace PetCatalog {

namespace {

const std::vector<PetOwn>& table() {
  // id, name, desc, grade, baseHp, baseAtk, baseDef, baseSpd, currentExp, isOwn, isEquip,
  // plusStat, then the catalogue ids of the four souls the pet is fused from.
  static const std::vector<PetOwn> pets = {
      {0, "Slime Falcon", "-", 3, 15, 2, 2, 3, 0, false, false, 0, 8, 17, 27, 95},
      {1, "Skull Hound", "-", 3, 15, 3, 2, 4, 0, false, false, 0, 92, 94, 9, 116},
      {2, "Frost Turtle", "-", 3, 20, 2, 3, 5, 0, false, false, 0, 45, 47, 48, 78},
      {3, "Talos", "-", 4, 30, 3, 4, 4, 0, false, false, 0, 11, 12, 117, 118},
      {4, "Quelzalcoatl", "-", 4, 20, 4, 3, 3, 0, false, false, 0, 49, 50, 66, 67},
      {5, "Kaizer", "-", 5, 30, 5, 4, 2, 0, false, false, 0, 51, 53, 102, 104},
  };
  return pets;
}

}  // namespace

std::vector<PetOwn> defaultPets() { return table(); }

}  // namespace PetCatalog
