// The enhancement: the popup's base and material slots, the grid's covers and the
// enhancement itself.
#include <string>

#include "data/item_master_data.h"
#include "data/localization_data.h"
#include "data/player_changes.h"
#include "data/save_files.h"
#include "engine/base/log.h"
#include "status/engine_status.h"
#include "status/enhance_rules.h"
#include "status/item_grid.h"
#include "status/populate_grid_item.h"
#include "status/status_view.h"

using LocalizationData::getText;
using StatusView::setSprite;
using StatusView::setText;

// Opens the enhancement for the item at EnhanceID1. The flag set here makes newSetItemInfo treat a
// chosen grid item as a material and lets newSetImageEnhanceNumber paint. The material slots are
// emptied before the base is looked up, so a position without an item leaves a blank screen with a
// disabled button.
void EngineStatus::setEnhanceBaseImage() {
  isEnhanceScreen = true;
  setSprite(enhanceBox2, itemBoxTemplateBase);
  setSprite(enhanceBox3, itemBoxTemplateBase);
  setSprite(enhanceItem2, blank);
  setSprite(enhanceItem3, blank);
  setSprite(buttonEnhance, ButtonDisabled);
  setText(enhanceEffect, "");
  vel::logDebug("enhance base " + std::to_string(EnhanceID1));

  const ItemData items = SaveSystem::LoadItemOwn();
  const ItemOwn* base = StatusSummary::at(items.itemOwn, EnhanceID1);
  if (!base) return;
  setText(enhanceEffect, Enhancement::gainText(*base));
  if (const std::optional<int32_t> cost = Enhancement::cost(base->grade, base->plusStat)) EnhanceCost = *cost;
  setText(enhanceCostText, std::to_string(EnhanceCost));
  setText(enhanceCostConfirmationText,
          getText("costEnhance") + " " + std::to_string(EnhanceCost) + " " + getText("gold"));
  for (vel::Text* t : {plusStatEnhance1, plusStatEnhance2, plusStatEnhance3}) setText(t, "");
  setText(plusStatEnhance1, StatusSummary::plusLine(base->plusStat));
}

// Puts a grid item into a free material slot. An item that does not qualify changes no slot, but
// the covers are still repainted and the cost check still runs.
void EngineStatus::pickMaterial(const ItemOwn& item, int32_t position) {
  vel::logDebug("enhance pick " + std::to_string(position));
  // A position can fill one role only: the base cannot be its own material, nor one item count as
  // both materials.
  if (position == EnhanceID1 || position == EnhanceID2 || position == EnhanceID3) return;
  // A material has to be the same catalogue item as the base and must not be worn.
  if (item.itemId == EnhanceBaseItemId && !item.isEquip) {
    struct Slot {
      int32_t EngineStatus::*id;
      vel::Image *box, *icon, *mark;
      vel::Text* level;
    };
    const Slot slots[] = {{&EngineStatus::EnhanceID2, enhanceBox2, enhanceItem2, closeSignItem2, plusStatEnhance2},
                          {&EngineStatus::EnhanceID3, enhanceBox3, enhanceItem3, closeSignItem3, plusStatEnhance3}};
    for (const Slot& s : slots) {
      // A negative id marks a free slot, so slot 2 fills before slot 3. With both taken the loop
      // ends without a change.
      if (this->*(s.id) >= 0) continue;
      // newSetItemInfo sets selectedIndex to the same position before it calls here.
      this->*(s.id) = selectedIndex;
      if (itemMasterData) setSprite(s.icon, itemMasterData->getItemSprite(item.itemId, "icon"));
      if (vel::SpriteRef frame = gradeFrame(item.grade)) setSprite(s.box, frame);
      setSprite(s.mark, closeSign);
      setText(s.level, StatusSummary::plusLine(item.plusStat));
      break;
    }
  }
  newSetImageEnhanceNumber();
  const PlayerData player = SaveSystem::LoadPlayer();
  // This only ever enables the button; setEnhanceBaseImage and removeEnhanceSelected disable it.
  // List and gold are loaded anew, and enhanceProcessExecute repeats the same check before it
  // charges.
  if (Enhancement::checkedCost(SaveSystem::LoadItemOwn().itemOwn, EnhanceID1, EnhanceID2, EnhanceID3, player.gold))
    setSprite(buttonEnhance, ButtonEnabled);
}

// Empties material slot 2 or 3 and disables the button, as the set of materials is no longer
// whole. Other numbers only repaint the covers.
void EngineStatus::removeEnhanceSelected(int offerNumber) {
  if (offerNumber == 2 || offerNumber == 3) {
    const bool second = offerNumber == 2;
    setSprite(second ? enhanceBox2 : enhanceBox3, itemBoxTemplateBase);
    setSprite(second ? enhanceItem2 : enhanceItem3, blank);
    setSprite(second ? closeSignItem2 : closeSignItem3, blank);
    setText(second ? plusStatEnhance2 : plusStatEnhance3, "");
    setSprite(buttonEnhance, ButtonDisabled);
    (second ? EnhanceID2 : EnhanceID3) = -1;
  }
  // Runs after the id is back to -1, so the cell that was released loses its number.
  newSetImageEnhanceNumber();
}

void EngineStatus::newSetImageEnhanceNumber() {
  vel::logDebug("enhance materials " + std::to_string(EnhanceID2) + " " + std::to_string(EnhanceID3));
  if (!isEnhanceScreen) return;
  for (ItemGrid* cell : cells()) {
    // Cells holding the base's catalogue item are left uncovered and the rest get the blank number
    // cover; the chosen positions then paint over this first choice.
    setSprite(cell->coverEnhance, cell->itemId == EnhanceBaseItemId ? blank : showEnhanceNumberblank);
    if (cell->id == EnhanceID1)
      setSprite(cell->coverEnhance, showEnhanceNumber1);
    else if (cell->id == EnhanceID2)
      cell->setCoverItemEnhance2();
    else if (cell->id == EnhanceID3)
      cell->setCoverItemEnhance3();
  }
}

// Charges the cost, saves the changed list and shows the raised item as the next base. Player and
// items are loaded afresh, so the decision rests on the saved state and not on what the button
// showed.
void EngineStatus::enhanceProcessExecute() {
  const PlayerData player = SaveSystem::LoadPlayer();
  const ItemData items = SaveSystem::LoadItemOwn();
  const std::optional<int32_t> cost =
      Enhancement::checkedCost(items.itemOwn, EnhanceID1, EnhanceID2, EnhanceID3, player.gold);
  if (!cost) return;  // something changed since the check: nothing charged, nothing changed
  EnhanceCost = *cost;

  // The gold goes before the list is saved, so a failure between the two cannot give a raised item
  // for free.
  SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, -EnhanceCost, 0, 0, 0, false, false);
  refreshHeader();
  Enhancement::Enhanced enhanced = Enhancement::enhancedList(items.itemOwn, EnhanceID1, EnhanceID2, EnhanceID3);
  SaveSystem::SaveItem(enhanced.owned);
  // A copy of the raised item is kept because positions may shift when the grid is rebuilt;
  // findAgain needs it to look the item up.
  const ItemOwn raised = enhanced.owned[static_cast<std::size_t>(enhanced.base)];
  EnhanceID1 = enhanced.base;

  setSprite(enhanceBox2, itemBoxTemplateBase);
  setSprite(enhanceBox3, itemBoxTemplateBase);
  for (vel::Image* i : {enhanceItem2, enhanceItem3, closeSignItem2, closeSignItem3}) setSprite(i, blank);
  setText(plusStatEnhance1, StatusSummary::plusLine(raised.plusStat));
  setText(plusStatEnhance2, "");
  setText(plusStatEnhance3, "");
  EnhanceID2 = EnhanceID3 = -1;

  newSetStatusInfo();
  if (populateGridItem) populateGridItem->Populate();
  // The list is loaded again after Populate, since the position in enhanced.base counts for the
  // order before the rebuild. setEnhanceBaseImage then reads the new EnhanceID1.
  EnhanceID1 = Enhancement::findAgain(SaveSystem::LoadItemOwn().itemOwn, raised);
  setEnhanceBaseImage();
  selectedIndex = 0;
  if (enhanceSuccessAudio) enhanceSuccessAudio->play();
}
