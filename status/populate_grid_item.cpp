/*
 * Turns the saved list of owned items into grid cells. A build first clears the cells of the last
 * one, has the save layer sort the list, then loads it and instantiates the cell template under
 * this object for the items that are not worn. Each cell's ItemGrid gets its item's list index and
 * the two screen controllers, which ties the cell to its item and to the rest of the screen.
 */
#include "status/populate_grid_item.h"

#include "data/inventory_order.h"
#include "data/item_master_data.h"
#include "data/save_files.h"
#include "engine/core/scene.h"
#include "engine/render/grid_layout.h"
#include "status/engine_status.h"
#include "status/item_grid.h"
#include "status/status_summary.h"
#include "status/status_view.h"
#include "status/touch_controller_menu_status.h"

using StatusView::setSprite;

void PopulateGridItem::start() {
  itemMasterData = gameObject().scene().findObjectOfType<ItemMasterData>();
  Populate();
}

void PopulateGridItem::Populate() {
  vel::Scene& scene = gameObject().scene();
  for (vel::GameObject* cell : scene.findGameObjectsWithTag(kCellTag)) scene.destroy(*cell);

  // Sorting comes before loading, so the indexes handed to the cells match the saved order.
  SaveSystem::sortItemDefault();
  const ItemData items = SaveSystem::LoadItemOwn();
  if (items.itemOwn.empty() || !cellTemplate) return;

  auto* engineStatus = scene.findObjectOfType<EngineStatus>();
  auto* tms = scene.findObjectOfType<TouchControllerMenuStatus>();
  const vel::SpriteRef backgrounds[] = {BGGradeC, BGGradeUC, BGGradeR, BGGradeSR, BGGradeUR};
  for (std::size_t i = 0; i < items.itemOwn.size(); ++i) {
    const ItemOwn& item = items.itemOwn[i];
    if (item.isEquip) continue;
    vel::GameObject& cell = scene.instantiate(cellTemplate, {}, 0, &gameObject());
    const auto images = cell.getComponentsInChildren<vel::Image>(true);
    const auto texts = cell.getComponentsInChildren<vel::Text>(true);
    const int grade = StatusSummary::gradeIndex(item.grade);
    // An index below 0 keeps the template's own background.
    if (grade >= 0 && !images.empty()) setSprite(images[0], backgrounds[grade]);
    if (images.size() > 1 && itemMasterData) setSprite(images[1], itemMasterData->getItemSprite(item.itemId, "icon"));
    if (!texts.empty()) StatusView::setText(texts[0], StatusSummary::plusLine(item.plusStat));
    auto* grid = cell.getComponent<ItemGrid>();
    if (grid) {
      // The index counts worn items too: with item 0 worn, the first cell gets id 1.
      grid->id = static_cast<int32_t>(i);
      grid->itemId = item.itemId;
      grid->engineStatus = engineStatus;
      grid->tms = tms;
    }
    vel::SpriteRef type = nullptr;
    if (item.type == "ball") type = typeBall;
    else if (item.type == "shield") type = typeShield;
    else if (item.type == "soul") type = typeSoul;
    if (type && images.size() > 2) setSprite(images[2], type);
  }
  if (auto* layout = gameObject().getComponent<vel::GridLayout>()) layout->apply();
}
