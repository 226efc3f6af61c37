/*
 * Passes the taps on one inventory cell to EngineStatus and the touch controller, and shows the
 * cell's info box and enhancement cover. The cell keeps no selection of its own: it compares its
 * id with the engine's selectedIndex and asks the engine whether the enhancement screen is open.
 */
#include "status/item_grid.h"

#include "data/localization_data.h"
#include "engine/core/scene.h"
#include "status/engine_status.h"
#include "status/status_view.h"
#include "status/touch_controller_menu_status.h"

void ItemGrid::awake() { StatusView::setText(textInfo, LocalizationData::getText("info")); }

void ItemGrid::start() {
  const vel::Scene& scene = gameObject().scene();
  engineStatus = scene.findObjectOfType<EngineStatus>();
  tms = scene.findObjectOfType<TouchControllerMenuStatus>();
}

void ItemGrid::selectItemGrid() {
  // Closes the box of every cell, this one included, so that no two stay open.
  for (ItemGrid* cell : gameObject().scene().findObjectsOfType<ItemGrid>()) cell->unSelectItemGrid();
  if (!engineStatus) return;
  engineStatus->newSetItemInfo(id, false);
  // The engine has already received the tap, so during an enhancement only the info box is held
  // back.
  if (engineStatus->isEnhanceScreen) return;
  StatusView::show(infoBox, true);
}

void ItemGrid::selectItemGridInfo() {
  if (engineStatus) engineStatus->popupInfoWithID(id);
  if (tms) tms->popup = "popupInfo";
}

void ItemGrid::selectItemGridInfoClosed() {
  if (tms) tms->popupInfoClosed();
}

void ItemGrid::clickDownItemGrid() {
  if (animatorItem) animatorItem->setBool("isSelected", true);
}

void ItemGrid::clickUpItemGrid() {
  if (animatorItem) animatorItem->setBool("isSelected", false);
}

void ItemGrid::unSelectItemGrid() { StatusView::show(infoBox, false); }

void ItemGrid::disabledItemEnhance(int32_t selItemId) {
  unSelectItemGrid();
  vel::GameObject* cover = StatusView::objectOf(coverEnhance);
  if (itemId == selItemId) {
    // Several cells can share the itemId, so the base is recognised by its position. Other cells
    // with that itemId lose their cover and can be picked as materials.
    const bool base = engineStatus && id == engineStatus->selectedIndex;
    if (base) StatusView::setSprite(coverEnhance, selectedEnhance1);
    StatusView::show(cover, base);
    return;
  }
  // A different itemId cannot serve as material, so the cell is covered.
  StatusView::setSprite(coverEnhance, selectedEnhanceBase);
  StatusView::show(cover, true);
}

void ItemGrid::setCoverItemEnhance2() {
  StatusView::setSprite(coverEnhance, selectedEnhance2);
  StatusView::show(StatusView::objectOf(coverEnhance), true);
}

void ItemGrid::setCoverItemEnhance3() {
  StatusView::setSprite(coverEnhance, selectedEnhance3);
  StatusView::show(StatusView::objectOf(coverEnhance), true);
}

void ItemGrid::clearItemEnhance() {
  unSelectItemGrid();
  StatusView::show(StatusView::objectOf(coverEnhance), false);
}
