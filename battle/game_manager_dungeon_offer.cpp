// A weekday-dungeon run: it starts with the wooden ball and shield and no souls, and
// before the stages its plan names the battle offers four random catalogue items, of
// which the player takes one (a third soul asks which soul it replaces) or skips for a
// small heal; one re-roll a run is paid by a video. Nothing of the run is saved.
//
// The offer's buttons act only while the offer is open with no soul choice over it, and
// the soul buttons only while the soul choice is open: the stats are computed once.
#include <string>

#include "battle/dungeon_offer.h"
#include "battle/game_manager.h"
#include "battle/item_box.h"
#include "data/item_catalog.h"
#include "engine/base/log.h"

namespace {

constexpr double kProgressShown = 2.0;  // the progress popup, then the stage's plan

}  // namespace

// Puts the worn equipment back to the run's starting set before anything reads it: the offer shows
// these fields and a taken item is applied on top of them. What the stage opens with is decided
// only after the progress popup.
void GameManager::hideStartLoadTransitionLevelPanelShowChooseWeapon() {
  notePhaseChange();
  hideTransitionPanel();
  if (animatorTransitionLevel) animatorTransitionLevel->setBool("isStart", false);
  if (animatorPaddleChar) animatorPaddleChar->setBool("isEnter", false);
  skipRandom = false;
  dungeonEquipBall = HeroStats::kRunStartBall;
  dungeonEquipShield = HeroStats::kRunStartShield;
  dungeonEquipSoul1 = HeroStats::kEmptySoul;
  dungeonEquipSoul2 = HeroStats::kEmptySoul;
  showPanel(popupDungeonProgress, true);
  invoke("hideStartLoadProgressDungeonPanel", kProgressShown);
}

void GameManager::hideStartLoadProgressDungeonPanel() {
  // The call comes 2 s after the popup opened, so an exit may have begun meanwhile. One begun at
  // 1.5 s keeps its curtain closing until 2.3 s, and without this check a panel would open or play
  // would start at 2.0 s behind it.
  if (leaving_) return;
  showPanel(popupDungeonProgress, false);
  // Only Play starts the stage at once. The other two plans wait for the player: the offer starts
  // play through loadStatAfterRandomItem, the cards through takeCard.
  switch (DungeonOffer::stagePlan(gameStage)) {
    case DungeonOffer::Opening::EquipmentOffer:
      notePhaseChange();
      setDungeonRandomEquip();
      showPanel(loadLevelRandomEquip, true);
      break;
    case DungeonOffer::Opening::AbilityCards:
      notePhaseChange();
      showPanel(popupSelectAbility, true);
      setAnimationAbility();
      break;
    case DungeonOffer::Opening::Play:
      startPlayNow();
      break;
  }
}

// Fills whatever parts the box has; a null part is skipped, so callers may name only some of them.
// An id the catalogue does not hold leaves the whole box as it was, with a warning.
void GameManager::fillItemBox(const ItemBoxView& box, int32_t itemId) {
  const Item* item = ItemCatalog::find(itemId);
  if (!item) {
    vel::logWarn("battle: an item box asked for id " + std::to_string(itemId) + ", which the catalogue does not hold");
    return;
  }
  if (box.image && itemMasterData) box.image->sprite = itemMasterData->getItemSprite(itemId, "icon");
  // A grade without a frame keeps the picture the box already shows; the type icon below follows
  // the same rule.
  if (const auto frame = ItemBox::gradeFrame(item->grade); frame && box.grade) box.grade->sprite = picture(*frame);
  if (box.stat) box.stat->text = ItemBox::statText(*item);
  if (const auto type = ItemBox::typeIcon(item->type); type && box.type) box.type->sprite = picture(*type);
  if (box.set) box.set->text = item->effect;
}

void GameManager::setDungeonRandomEquip() {
  // The order matches the equipped boxes: 0 ball, 1 shield, 2 and 3 the souls.
  const int32_t worn[] = {dungeonEquipBall, dungeonEquipShield, dungeonEquipSoul1, dungeonEquipSoul2};
  for (std::size_t i = 0; i < 4; ++i) {
    const ItemBoxView box{.image = equipedItemImage[i], .grade = equipedItemGrade[i], .stat = equipedStat[i]};
    if (i >= 2) {  // a soul box starts empty
      if (box.image) box.image->sprite = picture(DungeonOffer::kEmptyImage);
      if (box.grade) box.grade->sprite = picture(DungeonOffer::kEmptyFrame);
      if (box.stat) box.stat->text = std::string(DungeonOffer::kEmptyText);
      // An empty soul stops here, because fillItemBox would log a warning for an id that is not in
      // the catalogue.
      if (!ItemCatalog::find(worn[i])) continue;
    }
    fillItemBox(box, worn[i]);
  }
  randomDungeonItemSelection();
}

// Serves both the first offer and the re-roll. The four ids are kept in the fields the select
// buttons read, so the boxes and the buttons have to change together.
void GameManager::randomDungeonItemSelection() {
  const std::array<int32_t, 4> items = DungeonOffer::drawOffer(*draws);
  randItem1 = items[0];
  randItem2 = items[1];
  randItem3 = items[2];
  randItem4 = items[3];
  for (std::size_t i = 0; i < 4; ++i)
    fillItemBox({.image = randomItemImage[i],
                 .grade = randomItemGrade[i],
                 .stat = randomStat[i],
                 .type = i < 3 ? randomItemType[i] : nullptr,
                 .set = randomSet[i]},
                items[i]);
  // Matters for a later offer of a run whose re-roll is already used: its button must look
  // disabled from the start.
  if (isRandomItem && buttonRerandomItem) buttonRerandomItem->sprite = buttonDisabled;
}

// Reads the state from the panels themselves, so hiding the offer panel or opening the soul choice
// over it is enough to make the offer's buttons ignore further taps.
bool GameManager::offerOpen() const {
  return !leaving_ && loadLevelRandomEquip && loadLevelRandomEquip->activeSelf() &&
         !(popupSelectRandomSoul && popupSelectRandomSoul->activeSelf());
}

void GameManager::ButtonSelectRandom1() { takeOfferedItem(randItem1); }
void GameManager::ButtonSelectRandom2() { takeOfferedItem(randItem2); }
void GameManager::ButtonSelectRandom3() { takeOfferedItem(randItem3); }
void GameManager::ButtonSelectRandom4() { takeOfferedItem(randItem4); }

void GameManager::takeOfferedItem(int32_t item) {
  if (!offerOpen()) return;
  const DungeonOffer::Taken taken =
      DungeonOffer::take({dungeonEquipBall, dungeonEquipShield, dungeonEquipSoul1, dungeonEquipSoul2}, item);
  // Nothing is equipped yet: the item waits in selectedRandomSoul until takeSoul learns which soul
  // goes. The offer panel stays active underneath, and play does not start.
  if (taken.slot == DungeonOffer::Slot::SoulChoice) {
    showPanel(popupSelectRandomSoul, true);
    selectedRandomSoul = item;
    setRandomSoulChooseData();
    playSource(audioButtonClick);
    return;
  }
  dungeonEquipBall = taken.equipment.ball;
  dungeonEquipShield = taken.equipment.shield;
  dungeonEquipSoul1 = taken.equipment.soul1;
  dungeonEquipSoul2 = taken.equipment.soul2;
  // Cleared before the stats are loaded, so that an earlier skip does not count for an offer where
  // an item was taken.
  skipRandom = false;
  loadStatAfterRandomItem();
  playSource(audioButtonClick);
}

// Shows the souls still worn, since takeOfferedItem returns before writing any equipment. Box 0
// belongs to soul 1 and box 1 to soul 2.
void GameManager::setRandomSoulChooseData() {
  const int32_t souls[] = {dungeonEquipSoul1, dungeonEquipSoul2};
  for (std::size_t i = 0; i < 2; ++i)
    fillItemBox({.image = randomEqSoulImage[i], .grade = randomEqSoulGrade[i], .stat = randomEqSoulStat[i]}, souls[i]);
}

void GameManager::ButtonSelectRandomSoul1() { takeSoul(1); }
void GameManager::ButtonSelectRandomSoul2() { takeSoul(2); }

// Finishes the choice takeOfferedItem opened. Closing the popup makes a second tap fail the check
// at the top, so one offered soul cannot replace both worn ones.
void GameManager::takeSoul(int which) {
  if (leaving_ || !popupSelectRandomSoul || !popupSelectRandomSoul->activeSelf()) return;
  const DungeonOffer::DungeonEquipment worn = DungeonOffer::replaceSoul(
      {dungeonEquipBall, dungeonEquipShield, dungeonEquipSoul1, dungeonEquipSoul2}, which, selectedRandomSoul);
  // Only the souls are written back, as this choice leaves ball and shield alone.
  dungeonEquipSoul1 = worn.soul1;
  dungeonEquipSoul2 = worn.soul2;
  showPanel(popupSelectRandomSoul, false);
  skipRandom = false;
  loadStatAfterRandomItem();
  playSource(audioButtonClick);
}

void GameManager::ButtonRandomDungeonItemSkip() {
  if (!offerOpen()) return;
  skipRandom = true;
  loadStatAfterRandomItem();
  playSource(audioButtonClick);
}

void GameManager::ButtonRandomDungeonItem() {
  // The click sounds even when the re-roll is refused, unlike the select and skip buttons, which
  // stay silent then.
  playSource(audioButtonClick);
  if (isRandomItem || !offerOpen()) return;
  // The re-roll is not marked as used here but when the reward is granted, so a video that brings
  // no reward does not cost it.
  requestRewardedVideo("RerandomItem", [this] { ExecuteRerandomItem(); });
}

void GameManager::ExecuteRerandomItem() {
  // Checked again because the offer may have been answered, or the exit begun, between the request
  // and the reward.
  if (isRandomItem || !offerOpen()) return;
  isRandomItem = true;
  randomDungeonItemSelection();
  if (buttonRerandomItem) buttonRerandomItem->sprite = buttonDisabled;
  sendAdsClick("randomItem");
}

// The one way out of the offer for a taken item, a replaced soul and a skip. Callers must set the
// equipment and skipRandom first. The panel is hidden before the rest, which closes the offer to
// another tap, and play starts only after setCurrentdata.
void GameManager::loadStatAfterRandomItem() {
  showPanel(loadLevelRandomEquip, false);
  setCurrentdata();
  startPlayNow();
}
