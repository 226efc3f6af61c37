/*
 * Takes the player from the pet panel through four soul picks to the saved fusion. Opening either
 * area resets the picks and lists the souls for material 1. A tapped box puts its owned-list
 * position into selectedIdOwn, and waitChooseSoul then lists the next material or, after the
 * fourth pick, opens the confirmation. Confirming reloads the saves, checks them against the
 * picks, writes the result and redraws the preview; going back starts the picks again.
 */
#include <string>

#include "data/item_master_data.h"
#include "data/load_game_info.h"
#include "data/player_changes.h"
#include "data/save_files.h"
#include "engine/base/log.h"
#include "shop/info_view.h"
#include "shop/touch_controller_menu_info.h"

using InfoView::setSprite;
using InfoView::setText;
using InfoView::show;

void TouchControllerMenuInfo::setCovers(bool shown) {
  for (vel::GameObject* cover : selectedMaterialCover) show(cover, shown);
}

void TouchControllerMenuInfo::openSelectPet() {
  show(areaSelectPet, true);
  show(areaSelectMaterial, false);
  show(buttonSelectMaterial, true);
  show(buttonSelectPet, false);
  setmaterialListing(1);
  selectedIdOwn = {};
  setCovers(false);
}

void TouchControllerMenuInfo::openSelectMaterial() {
  show(areaSelectMaterial, true);
  show(areaSelectPet, false);
  show(buttonSelectMaterial, false);
  show(buttonSelectPet, true);
  setmaterialListing(1);
  setCovers(true);
  // The picks restart together with the covers, so the first tap fills slot 1 again.
  selectedIdOwn = {};
}

void TouchControllerMenuInfo::setClearAllItemInventory() {
  for (std::size_t b = 0; b < kBoxes; ++b) {
    show(soulMaterial[b], true);
    setSprite(soulMaterial[b], blank);
    setSprite(soulMaterialGrade[b], boxBlank);
    setText(textSoulPlusStat[b], "");
  }
}

void TouchControllerMenuInfo::setmaterialListing(int materialNumber) {
  setClearAllItemInventory();
  const ItemData items = SaveSystem::LoadItemOwn();
  std::vector<int32_t> listed;
  if (materialNumber >= 1 && materialNumber <= kMaterials)
    listed = InfoPetRules::candidates(items.itemOwn, idMaterial[static_cast<std::size_t>(materialNumber - 1)]);
  // Boxes hold positions in the owned list, not item ids. With candidates at 5 and 9, boxes 1 and
  // 2 get 5 and 9 and the rest stay 0; candidates beyond the last box are not shown. A number
  // outside the materials only clears the boxes.
  boxMaterialID = {};
  for (std::size_t b = 0; b < kBoxes && b < listed.size(); ++b) {
    const ItemOwn& item = items.itemOwn[static_cast<std::size_t>(listed[b])];
    if (itemMasterData) setSprite(soulMaterial[b], itemMasterData->getItemSprite(item.itemId, "icon"));
    // A grade without a frame keeps the blank one set by the clearing above.
    if (vel::SpriteRef frame = gradeFrame(item.grade)) setSprite(soulMaterialGrade[b], frame);
    if (item.plusStat >= 1) setText(textSoulPlusStat[b], "+" + std::to_string(item.plusStat));
    boxMaterialID[b] = listed[b];
  }
}

void TouchControllerMenuInfo::selectMonsterSoulOwn(int box) {
  if (box < 1 || box > kBoxes) return;
  const std::size_t b = static_cast<std::size_t>(box - 1);
  if (boxMaterialID[b] == 0) return;
  // The first empty pick decides the slot: with picks {5, 9, 0, 0}, p stops at 2 and the soul goes
  // to slot 3. Once the four are filled, taps do nothing until the picks are reset.
  std::size_t p = 0;
  while (p < kMaterials && selectedIdOwn[p] != 0) ++p;
  if (p == kMaterials) return;
  selectedIdOwn[p] = boxMaterialID[b];
  const int slot = static_cast<int>(p) + 1;
  if (soulBox[b]) soulBox[b]->setInteger("material", slot);
  startRoutine(waitChooseSoul(slot, box));
}

vel::Routine TouchControllerMenuInfo::waitChooseSoul(int currentMaterial, int /*boxSoul*/) {
  if (audioSetMaterial) audioSetMaterial->play();
  co_await vel::waitSeconds(kPickSeconds);
  for (vel::Animator* a : soulBox)
    if (a) a->setInteger("material", 0);
  co_await vel::waitSeconds(kSettleSeconds);
  // Slot 2, for example, lists material 3 and lifts the second cover. This comes 0.8 seconds after
  // the tap, when the box animators are back at 0.
  if (currentMaterial >= 1 && currentMaterial <= 3) {
    setmaterialListing(currentMaterial + 1);
    show(selectedMaterialCover[static_cast<std::size_t>(currentMaterial - 1)], false);
  } else if (currentMaterial == 4) {
    show(popupPetConfirmation, true);
    show(selectedMaterialCover[3], false);
  }
}

void TouchControllerMenuInfo::popupConfirmBack() {
  show(popupPetConfirmation, false);
  openSelectMaterial();
}

void TouchControllerMenuInfo::popupConfirmOK() {
  PetData pets = SaveSystem::LoadPetOwn();
  const PlayerData player = SaveSystem::LoadPlayer();
  const ItemData items = SaveSystem::LoadItemOwn();
  const InfoPetRules::Refusal refusal =
      InfoPetRules::fusionRefusal(pets.petOwn, petIDSelected, player.gem, items.itemOwn, selectedIdOwn);
  if (refusal != InfoPetRules::Refusal::None) {
    vel::logWarn("info screen: fusion of pet " + std::to_string(petIDSelected) + " refused (" +
                 std::string(InfoPetRules::toString(refusal)) + "); nothing written");
    show(popupPetConfirmation, false);
    openSelectPet();
    setPreviewPet(petIDSelected);
    return;
  }
  // This index, and the unchecked fusionCost pointer below, rely on the refusal test having
  // returned None.
  PetOwn& pet = pets.petOwn[static_cast<std::size_t>(petIDSelected - 1)];
  const bool wasOwned = pet.isOwn;
  pet.isOwn = true;
  if (!wasOwned) pet.isEquip = true;
  SaveSystem::SavePet(pets.petOwn);
  SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, -InfoPetRules::fusionCost(petIDSelected)->gems, 0, 0,
                                  false, false);
  // The picks are positions in this same loaded list, so they go out together: taking out position
  // 5 alone would move the soul at 9 to 8.
  SaveSystem::SaveItem(InfoPetRules::withoutPicks(items.itemOwn, selectedIdOwn));
  // Called after the three saves, so anything it reads from them is the new state.
  if (loadGameInfo) loadGameInfo->loadGameInfoData();
  if (audioFuseSuccess) audioFuseSuccess->play();
  show(popupPetConfirmation, false);
  // Must follow the item save, because openSelectPet clears selectedIdOwn. The preview comes last,
  // to replace the material button with the equip button for the pet now owned.
  openSelectPet();
  setPreviewPet(petIDSelected);
}
