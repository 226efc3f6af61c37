#pragma once
// The rules of the info screen's pet panel, apart from the scene: what each pet's
// fusion costs and shows, the words of its preview, which souls the player holds for
// it, which owned souls a pick lists, and whether a fusion may go ahead.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/item.h"

namespace InfoPetRules {

inline constexpr int kPets = 6;       // pet numbers 1..6, the pet list's entries 0..5
inline constexpr int kSlots = 8;      // pet slots on the panel (7 and 8 hold no pet)
inline constexpr int kMaterials = 4;  // souls of a fusion
inline constexpr int kBoxes = 8;      // soul boxes of the material pick

// One row of the fusion costs: the preview's picture and aura (the controller's
// sprite fields of those names), both cost texts and the gems a fusion takes.
struct FusionCost {
  std::string_view picture;
  std::string_view aura;
  std::string_view costText;       // the preview's
  std::string_view popupCostText;  // the confirmation's
  int32_t gems;
};
// The row of pet number 1..6; null for any other number.
const FusionCost* fusionCost(int petNumber);

// The preview's speed word for a pet's baseSpd ("Slow" for anything unknown).
std::string_view speedWord(int32_t baseSpd);
// The confirmation's grade label after the name (" (Very Rare)"; "" for another grade).
std::string_view gradeLabel(int32_t grade);
// The frame field ("boxGradeBlue".."boxGradePurple") of an item grade "2".."5"; "" for
// another grade.
std::string_view gradeFrameField(std::string_view grade);

using Materials = std::array<int32_t, kMaterials>;  // catalogue ids of the four souls
Materials materialsOf(const PetOwn& pet);

// The eligibility walk: each owned item, in list order, counts for the first material
// whose catalogue id it has and that it is not equipped for (its type is not looked at).
std::array<bool, kMaterials> materialsAvailable(const std::vector<ItemOwn>& owned, const Materials& materials);

// Owned-list positions of the unequipped souls of a catalogue id, in list order.
std::vector<int32_t> candidates(const std::vector<ItemOwn>& owned, int32_t materialId);

// Why a fusion may not go ahead now, read from the saves as they stand.
enum class Refusal {
  None,       // it may
  NoPet,      // the pet number has no entry among pets 1..6
  Owned,      // the pet is owned already
  Gems,       // fewer gems than its cost
  Materials,  // the walk no longer finds all four souls
  Picks,      // the four picks are not four distinct unequipped souls of their materials
};
std::string_view toString(Refusal r);

using Picks = std::array<int32_t, kMaterials>;  // owned-list positions, 0 for none
Refusal fusionRefusal(const std::vector<PetOwn>& pets, int petNumber, int32_t gems,
                      const std::vector<ItemOwn>& owned, const Picks& picks);

// The owned list without the picked entries, every id renumbered to its position.
std::vector<ItemOwn> withoutPicks(const std::vector<ItemOwn>& owned, const Picks& picks);

}  // namespace InfoPetRules
