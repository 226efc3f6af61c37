// The item panel's buttons, the soul choice, the sale and the enhancement popups.
#include "data/save_files.h"
#include "engine/core/scene.h"
#include "status/engine_status.h"
#include "status/enhance_rules.h"
#include "status/item_grid.h"
#include "status/status_summary.h"
#include "status/status_view.h"
#include "status/touch_controller_menu_status.h"

// newOpenEnhance calls the engine's close directly instead of this, because the "no" written here
// would replace its "newEnhancePopup".
void TouchControllerMenuStatus::popupInfoClosed() {
  if (engineStatus) engineStatus->popupInfoWithIDClosed();
  popup = "no";
}

void TouchControllerMenuStatus::equipItem() {
  playClick();
  // A false result means the item was not equipped outright and the player must pick which soul
  // gives way.
  if (engineStatus && !engineStatus->equipSelectedItem()) StatusView::show(popupUpChoiceSoul, true);
}

// The choice closes whether or not the engine replaced a soul.
void TouchControllerMenuStatus::chooseEquipedSoul(int soul) {
  playClick();
  if (engineStatus) engineStatus->replaceEquipedSoul(soul);
  StatusView::show(popupUpChoiceSoul, false);
}
void TouchControllerMenuStatus::chooseEquipedSoul1() { chooseEquipedSoul(1); }
void TouchControllerMenuStatus::chooseEquipedSoul2() { chooseEquipedSoul(2); }

void TouchControllerMenuStatus::closePopupChoiceSoul() {
  playClick();
  StatusView::show(popupUpChoiceSoul, false);
  if (engineStatus) engineStatus->newSetStatusInfo();
}

void TouchControllerMenuStatus::openPopupSellItem() {
  playClick();
  if (!engineStatus) return;
  const ItemData items = SaveSystem::LoadItemOwn();
  // Looked up in a freshly loaded list; with no selection (-1) or a position past the end the
  // confirmation stays closed.
  const ItemOwn* item = StatusSummary::at(items.itemOwn, engineStatus->selectedIndex);
  if (!item || item->isEquip) return;
  StatusView::show(popupUpConfirmationSell, true);
  popup = "popupUpConfirmationSell";
  sellDone_ = false;
}

void TouchControllerMenuStatus::closePopupSellItem() {
  playClick();
  StatusView::show(popupUpConfirmationSell, false);
  // Back to the item panel's value, as in the back key's row for this popup; change both together.
  popup = "popupInfo";
}

void TouchControllerMenuStatus::popupConfirmSellOK() {
  playClick();
  // Two guards: the flag stops a second tap after a sale, the shown test stops a tap that arrives
  // once Back or the back key has hidden the popup.
  if (sellDone_ || !StatusView::shown(popupUpConfirmationSell)) return;
  sellDone_ = true;
  if (engineStatus) engineStatus->sellProcessExecute();
  StatusView::show(popupUpConfirmationSell, false);
  popup = "no";
}

// Works as a toggle: a second press while the popup is open closes it.
void TouchControllerMenuStatus::newOpenEnhance() {
  playClick();
  if (isEnhanceOpen) {
    closeEnhancePopup();
    return;
  }
  if (!engineStatus) return;
  const ItemData items = SaveSystem::LoadItemOwn();
  // base points into the local items, which therefore has to live until the loop at the end has
  // read base->itemId.
  const ItemOwn* base = StatusSummary::at(items.itemOwn, engineStatus->selectedIndex);
  if (!base) return;
  StatusView::show(newEnhancePopup, true);
  isEnhanceOpen = true;
  popup = "newEnhancePopup";
  engineStatus->isEnhanceScreen = true;
  engineStatus->setEnhanceBaseImage();
  // The item was fetched above, so the loop below doesn't depend on what closing the panel does to
  // the selection.
  engineStatus->popupInfoWithIDClosed();
  for (ItemGrid* cell : gameObject().scene().findObjectsOfType<ItemGrid>()) cell->disabledItemEnhance(base->itemId);
}

// Undoes what newOpenEnhance set: the popup, both open flags, the register and the marks on the
// grid cells. The toggle, the close button, the back key and a finished enhancement all end here.
void TouchControllerMenuStatus::closeEnhancePopup() {
  StatusView::show(newEnhancePopup, false);
  isEnhanceOpen = false;
  popup = "no";
  if (engineStatus) engineStatus->isEnhanceScreen = false;
  for (ItemGrid* cell : gameObject().scene().findObjectsOfType<ItemGrid>()) cell->clearItemEnhance();
}

void TouchControllerMenuStatus::newCloseEnhance() {
  playClick();
  closeEnhancePopup();
}

void TouchControllerMenuStatus::removeEnhanceSelected2() {
  playClick();
  if (engineStatus) engineStatus->removeEnhanceSelected(2);
}
void TouchControllerMenuStatus::removeEnhanceSelected3() {
  playClick();
  if (engineStatus) engineStatus->removeEnhanceSelected(3);
}

void TouchControllerMenuStatus::enhanceExecuteCheck() {
  playClick();
  if (!engineStatus) return;
  const EngineStatus& e = *engineStatus;
  // Tests the three chosen positions against the saved items and gold at the moment of the tap; on
  // a refusal only the click is heard.
  if (!Enhancement::checkedCost(SaveSystem::LoadItemOwn().itemOwn, e.EnhanceID1, e.EnhanceID2, e.EnhanceID3,
                                SaveSystem::LoadPlayer().gold))
    return;
  StatusView::show(popupUpConfirmationEnhance, true);
  popup = "popupUpConfirmationEnhance";
  enhanceDone_ = false;
}

void TouchControllerMenuStatus::popupConfirmEnhanceBack() {
  playClick();
  StatusView::show(popupUpConfirmationEnhance, false);
  // The enhancement popup is still open underneath, so the next back key press closes that one.
  popup = "newEnhancePopup";
}

void TouchControllerMenuStatus::popupConfirmEnhanceOK() {
  playClick();
  if (enhanceDone_ || !StatusView::shown(popupUpConfirmationEnhance)) return;
  // Set before the items change, so a repeated tap can't enhance twice.
  enhanceDone_ = true;
  if (engineStatus) engineStatus->enhanceProcessExecute();
  // Comes after the enhancement, which so runs while isEnhanceScreen is still true and the cells
  // keep their marks.
  newCloseEnhance();
  StatusView::show(popupUpConfirmationEnhance, false);
  popup = "no";
}
