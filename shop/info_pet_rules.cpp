/*
 * Answers the pet panel's questions from the lists passed in and changes none of them. Fixed
 * tables and switches turn pet numbers, speeds and grades into costs and words. candidates offers
 * positions in the owned list, fusionRefusal checks the chosen positions, and withoutPicks builds
 * the list that is left. A position holds only for the list it was taken from.
 */
#include "shop/info_pet_rules.h"

#include <algorithm>

namespace InfoPetRules {
namespace {

constexpr std::string_view kSoul = "soul";

// Row order is pet number order, as fusionCost indexes by number. The gems stand in both texts and
// in the last field, so change all three together.
constexpr FusionCost kCosts[kPets] = {
    {"petFalcon", "auraGradeRed", "Fusion Cost: \t500", "Cost: \t500", 500},
    {"petHound", "auraGradeRed", "Fusion Cost: \t500", "Cost: \t500", 500},
    {"petTurtle", "auraGradeRed", "Fusion Cost: \t500", "Cost: \t500", 500},
    {"petTalos", "auraGradeYellow", "Fusion Cost: \t1000", "Cost: \t1000", 1000},
    {"petQuelzacoatl", "auraGradeYellow", "Fusion Cost: \t1000", "Cost: \t1000", 1000},
    {"petKaizer", "auraGradePurple", "Fusion Cost: \t2000", "Cost: \t2000", 2000},
};

}  // namespace

const FusionCost* fusionCost(int petNumber) {
  return petNumber >= 1 && petNumber <= kPets ? &kCosts[petNumber - 1] : nullptr;
}

std::string_view speedWord(int32_t baseSpd) {
  switch (baseSpd) {
    case 4: return "Normal";
    case 3: return "Fast";
    case 2: return "Very Fast";
    default: return "Slow";  // 5, and anything the table does not know
  }
}

std::string_view gradeLabel(int32_t grade) {
  switch (grade) {
    case 3: return " (Very Rare)";
    case 4: return " (Super Rare)";
    case 5: return " (Ultra Rare)";
    default: return "";
  }
}

std::string_view gradeFrameField(std::string_view grade) {
  if (grade == "2") return "boxGradeBlue";
  if (grade == "3") return "boxGradeRed";
  if (grade == "4") return "boxGradeYellow";
  if (grade == "5") return "boxGradePurple";
  return "";
}

Materials materialsOf(const PetOwn& pet) { return {pet.material1, pet.material2, pet.material3, pet.material4}; }

std::array<bool, kMaterials> materialsAvailable(const std::vector<ItemOwn>& owned, const Materials& materials) {
  std::array<bool, kMaterials> found{};
  for (const ItemOwn& item : owned) {
    if (item.isEquip) continue;
    for (int k = 0; k < kMaterials; ++k) {
      if (item.itemId == materials[k]) {
        found[k] = true;
        // With materials 11, 12, 13, 14 an unequipped item 12 sets found[1] and goes no further.
        break;
      }
    }
  }
  return found;
}

std::vector<int32_t> candidates(const std::vector<ItemOwn>& owned, int32_t materialId) {
  std::vector<int32_t> out;
  for (std::size_t i = 0; i < owned.size(); ++i) {
    const ItemOwn& item = owned[i];
    if (item.type == kSoul && item.itemId == materialId && !item.isEquip) out.push_back(static_cast<int32_t>(i));
  }
  return out;
}

std::string_view toString(Refusal r) {
  switch (r) {
    case Refusal::None: return "none";
    case Refusal::NoPet: return "no such pet";
    case Refusal::Owned: return "pet already owned";
    case Refusal::Gems: return "not enough gems";
    case Refusal::Materials: return "souls missing";
    case Refusal::Picks: return "picked souls no longer held";
  }
  return "unknown";
}

Refusal fusionRefusal(const std::vector<PetOwn>& pets, int petNumber, int32_t gems,
                      const std::vector<ItemOwn>& owned, const Picks& picks) {
  const FusionCost* cost = fusionCost(petNumber);
  // Must come before the index below: a pet number needs both a cost row and an entry in the list.
  if (!cost || static_cast<std::size_t>(petNumber) > pets.size()) return Refusal::NoPet;
  const PetOwn& pet = pets[static_cast<std::size_t>(petNumber - 1)];
  if (pet.isOwn) return Refusal::Owned;
  // Exactly the cost is enough: 500 gems pay for a 500 gem fusion.
  if (gems < cost->gems) return Refusal::Gems;
  const Materials materials = materialsOf(pet);
  const auto found = materialsAvailable(owned, materials);
  if (!std::all_of(found.begin(), found.end(), [](bool f) { return f; })) return Refusal::Materials;
  for (int k = 0; k < kMaterials; ++k) {
    const int32_t p = picks[k];
    // 0 means no pick and is refused; the upper bound catches a list that has become shorter since
    // the pick.
    if (p <= 0 || static_cast<std::size_t>(p) >= owned.size()) return Refusal::Picks;
    const ItemOwn& item = owned[static_cast<std::size_t>(p)];
    if (item.type != kSoul || item.itemId != materials[k] || item.isEquip) return Refusal::Picks;
    // withoutPicks drops by position, so an entry picked twice would use up one soul for two
    // materials.
    for (int j = 0; j < k; ++j)
      if (picks[j] == p) return Refusal::Picks;
  }
  return Refusal::None;
}

std::vector<ItemOwn> withoutPicks(const std::vector<ItemOwn>& owned, const Picks& picks) {
  std::vector<ItemOwn> out;
  for (std::size_t i = 0; i < owned.size(); ++i) {
    // Expects picks that passed fusionRefusal: a 0 here matches entry 0 and drops it.
    if (std::find(picks.begin(), picks.end(), static_cast<int32_t>(i)) != picks.end()) continue;
    out.push_back(owned[i]);
    // Numbered after the push: with picks 1, 2, 3, 4 of six entries, entries 0 and 5 stay and get
    // ids 0 and 1.
    out.back().id = static_cast<int32_t>(out.size() - 1);
  }
  return out;
}

}  // namespace InfoPetRules
