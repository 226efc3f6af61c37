/*
 * Draws the pet preview from the saved pets and the rules in InfoPetRules. A tapped slot is
 * enlarged and its number handed to setPreviewPet, which records the pet in petIDSelected and its
 * four materials in idMaterial. The soul listing and the fusion work from those two fields, so
 * they follow the pet last previewed. The preview ends with checkEligible, which compares the
 * saved gems and souls with the pet's needs and shows or hides the cover.
 */
#include <string>

#include "data/item_catalog.h"
#include "data/item_master_data.h"
#include "data/level_curve.h"
#include "data/save_files.h"
#include "engine/base/log.h"
#include "shop/info_view.h"
#include "shop/touch_controller_menu_info.h"

using InfoView::setSprite;
using InfoView::setText;
using InfoView::show;

namespace {

constexpr int kLastShownLevel = 25;  // from this pet level on, the experience line shows no numbers

}  // namespace

void TouchControllerMenuInfo::unselectAllPet() {
  for (vel::Button* slot : selectPet)
    if (slot) slot->gameObject().transform().setLocalScale({1, 1, 1});
}

void TouchControllerMenuInfo::selectChoosePet(int slot) {
  if (slot < 1 || slot > kSlots) return;
  // Every slot goes back to scale 1 first, so at most one stays enlarged.
  unselectAllPet();
  if (vel::Button* b = selectPet[static_cast<std::size_t>(slot - 1)])
    b->gameObject().transform().setLocalScale({1.1f, 1.1f, 1});
  if (slot <= kPets) setPreviewPet(slot);
}

vel::SpriteRef TouchControllerMenuInfo::spriteField(std::string_view field) const {
  // Maps the picture names used by InfoPetRules to this object's sprite members. Pointers to
  // members let the table name a field while the value is read from this object at the call. A
  // name without a row gives null, so a new picture name in the rules needs a row here.
  const std::pair<std::string_view, vel::SpriteRef TouchControllerMenuInfo::*> fields[] = {
      {"petFalcon", &TouchControllerMenuInfo::petFalcon},
      {"petHound", &TouchControllerMenuInfo::petHound},
      {"petTurtle", &TouchControllerMenuInfo::petTurtle},
      {"petTalos", &TouchControllerMenuInfo::petTalos},
      {"petQuelzacoatl", &TouchControllerMenuInfo::petQuelzacoatl},
      {"petKaizer", &TouchControllerMenuInfo::petKaizer},
      {"auraGradeRed", &TouchControllerMenuInfo::auraGradeRed},
      {"auraGradeYellow", &TouchControllerMenuInfo::auraGradeYellow},
      {"auraGradePurple", &TouchControllerMenuInfo::auraGradePurple},
      {"boxGradeBlue", &TouchControllerMenuInfo::boxGradeBlue},
      {"boxGradeRed", &TouchControllerMenuInfo::boxGradeRed},
      {"boxGradeYellow", &TouchControllerMenuInfo::boxGradeYellow},
      {"boxGradePurple", &TouchControllerMenuInfo::boxGradePurple},
  };
  for (const auto& [name, member] : fields)
    if (name == field) return this->*member;
  return nullptr;
}

vel::SpriteRef TouchControllerMenuInfo::gradeFrame(std::string_view grade) const {
  return spriteField(InfoPetRules::gradeFrameField(grade));
}

void TouchControllerMenuInfo::setPreviewPet(int petNumber) {
  const PetData data = SaveSystem::LoadPetOwn();
  const InfoPetRules::FusionCost* cost = InfoPetRules::fusionCost(petNumber);
  // The number needs both a cost and a saved entry: with five entries, pet 6 gives 6 > 5 and
  // returns. petIDSelected and idMaterial then still belong to the pet shown before, in step with
  // the picture on screen.
  if (!cost || static_cast<std::size_t>(petNumber) > data.petOwn.size()) {
    if (cost && !missingPetLogged_) {
      missingPetLogged_ = true;
      vel::logWarn("info screen: \"/pet.wps\" holds no pet " + std::to_string(petNumber) + " (" +
                   std::to_string(data.petOwn.size()) + " entries); the preview stays as it was");
    }
    return;
  }
  petIDSelected = petNumber;
  const PetOwn& pet = data.petOwn[static_cast<std::size_t>(petNumber - 1)];

  setSprite(selectedPetGrade, spriteField(cost->aura));
  setSprite(selectedPet, spriteField(cost->picture));
  setText(petCost, std::string(cost->costText));
  setText(popupPetCost, std::string(cost->popupCostText));

  // Leaves one action on view: choosing materials for a pet not yet owned, or the equip button for
  // an owned one. An equipped pet gets the disabled picture.
  show(buttonSelectPet, false);
  if (!pet.isOwn) {
    show(buttonEquip, false);
    show(buttonSelectMaterial, true);
  } else {
    if (buttonEquip)
      setSprite(buttonEquip->gameObject().getComponent<vel::Image>(), pet.isEquip ? buttonDisabled : buttonEnabled);
    show(buttonEquip, true);
    show(buttonSelectMaterial, false);
  }

  const LevelPosition level = petLevelAt(pet.currentExp);
  setText(petName, pet.name + " (Lv." + std::to_string(level.level) + ")");
  // The confirmation copies the pictures just set on the preview, so these lines must stay after
  // the two setSprite calls above.
  if (popupSelectedPetGrade && selectedPetGrade) popupSelectedPetGrade->sprite = selectedPetGrade->sprite;
  if (popupSelectedPet && selectedPet) popupSelectedPet->sprite = selectedPet->sprite;
  setText(popupPetName, pet.name + std::string(InfoPetRules::gradeLabel(pet.grade)));
  // Must be set before the material icons and checkEligible below, which read it.
  // setmaterialListing also uses it later to choose the souls for each slot.
  idMaterial = InfoPetRules::materialsOf(pet);
  // At level 24, position 30 of a span of 100 reads "Next Exp: 30/100"; from level 25 on it reads
  // "Next Exp: -/-".
  setText(petInfoLvExp, level.level >= kLastShownLevel ? std::string("Next Exp: -/-")
                                                       : "Next Exp: " + std::to_string(level.position) + "/" +
                                                             std::to_string(level.span));

  SaveSystem::getPetLevel(pet.currentExp);  // the stats read the level of this lookup
  setText(petInfoHPatk, "HP\t: " + std::to_string(SaveSystem::getPetRealStat("hp", pet.baseHp)) + "\nATK\t: " +
                            std::to_string(SaveSystem::getPetRealStat("atk", pet.baseAtk)));
  setText(petInfoDEFSPD, "DEF\t: " + std::to_string(SaveSystem::getPetRealStat("def", pet.baseDef)) + "\nSPD\t: " +
                             std::string(InfoPetRules::speedWord(pet.baseSpd)));

  for (std::size_t k = 0; k < kMaterials; ++k) {
    const Item* item = ItemCatalog::find(idMaterial[k]);
    if (itemMasterData) setSprite(selectedMaterial[k], itemMasterData->getItemSprite(idMaterial[k], "icon"));
    setText(materialName[k], item ? item->name : std::string());
    // A material missing from the catalogue gets an empty name and keeps the frame already on
    // screen, as does a grade without a frame.
    if (vel::SpriteRef frame = item ? gradeFrame(item->grade) : nullptr) setSprite(selectedMaterialGrade[k], frame);
  }

  // The flags are cleared first, then the first equipped pet in the file gets its mark and the
  // loop stops, so no more than one is lit. The mark does not depend on which pet is previewed.
  for (int n = 0; n < kPets; ++n) show(selectPetEquipFlag[static_cast<std::size_t>(n)], false);
  for (std::size_t n = 0; n < data.petOwn.size() && n < static_cast<std::size_t>(kPets); ++n) {
    if (data.petOwn[n].isEquip) {
      show(selectPetEquipFlag[n], true);
      break;
    }
  }

  checkEligible(petNumber);
}

// Tests the souls against idMaterial, not against petNumber, so it is right only for the pet
// setPreviewPet has just loaded. Ownership plays no part: the cover can also lie over an owned
// pet.
void TouchControllerMenuInfo::checkEligible(int petNumber) {
  show(coverNotEligible, false);
  const PlayerData player = SaveSystem::LoadPlayer();
  const ItemData items = SaveSystem::LoadItemOwn();
  const auto found = InfoPetRules::materialsAvailable(items.itemOwn, idMaterial);
  const InfoPetRules::FusionCost* cost = InfoPetRules::fusionCost(petNumber);
  if (!cost) return;
  const bool all = found[0] && found[1] && found[2] && found[3];
  // Gems equal to the cost are enough: at a cost of 100, 100 gems pass and 99 bring up the cover.
  // One missing soul brings it up whatever the gems.
  if (player.gem < cost->gems || !all) show(coverNotEligible, true);
}
