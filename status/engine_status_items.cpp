// The item panel, the comparison with the worn items, equipping and selling.
#include <string>

#include "data/armor_sets.h"
#include "data/inventory_order.h"
#include "data/item_master_data.h"
#include "data/player_changes.h"
#include "data/save_files.h"
#include "engine/core/scene.h"
#include "status/engine_status.h"
#include "status/item_grid.h"
#include "status/item_panel_rules.h"
#include "status/populate_grid_item.h"
#include "status/status_view.h"
#include "status/touch_controller_menu_status.h"

using StatusSummary::Stats;
using StatusView::setSprite;
using StatusView::setText;

namespace {

// A missing text is skipped. An empty line clears its text but leaves the colour as it was.
void writeLines(const std::array<ItemPanel::Line, 4>& lines, vel::Text* const (&texts)[4]) {
  for (std::size_t i = 0; i < 4; ++i) {
    if (!texts[i]) continue;
    texts[i]->text = lines[i].text;
    if (!lines[i].text.empty()) texts[i]->colour = lines[i].colour;
  }
}

}  // namespace

// Searches the scene on each call, so no cell pointer is kept across a rebuild of the grid.
std::vector<ItemGrid*> EngineStatus::cells() const { return gameObject().scene().findObjectsOfType<ItemGrid>(); }

// An unknown type gives null, which prepareEnhanceBase takes as a sign to leave the icon alone.
vel::SpriteRef EngineStatus::typeIcon(std::string_view type) const {
  if (type == "ball") return typeBall;
  if (type == "shield") return typeShield;
  if (type == "soul") return typeSoul;
  return nullptr;
}

void EngineStatus::setRegister(std::string_view value) {
  if (tms_) tms_->popup = std::string(value);
}

// Covers both layouts, the four shared lines and the two soul columns, so nothing from the last
// item stays beside the next one's comparison.
void EngineStatus::clearComparison() {
  for (vel::Text* t : {newTextHPPlus, newTextATKPlus, newTextDEFPlus, newTextSPDPlus, newSoul1PlusStat1,
                       newSoul1PlusStat2, newSoul1PlusStat3, newSoul1PlusStat4, newSoul2PlusStat1, newSoul2PlusStat2,
                       newSoul2PlusStat3, newSoul2PlusStat4})
    setText(t, "");
}

// Shows the item at a list position, then takes one of three paths: an item chosen from a worn
// slot opens the panel without a comparison, a grid item on the enhancement screen is offered as
// material, and any other grid item is compared with what is worn and priced for sale.
void EngineStatus::newSetItemInfo(int id, bool isEquip) {
  const ItemData items = SaveSystem::LoadItemOwn();
  const ItemOwn* found = StatusSummary::at(items.itemOwn, id);
  if (!found) return;  // an empty soul slot, or a position the list no longer has
  const ItemOwn item = *found;

  if (itemMasterData) setSprite(newInfoItem, itemMasterData->getItemSprite(item.itemId, "icon"));
  if (vel::SpriteRef frame = gradeFrame(item.grade)) setSprite(newInfoGrade, frame);
  setText(newInfoItemName, item.name);
  setText(newInfoItemStat, ItemPanel::statLines(item));
  const ArmorSetTable::ArmorSet* set = ArmorSetTable::withPiece(item.itemId);
  setSprite(previewSelectedArmorSet, set && itemMasterData ? itemMasterData->getSetArmorSprite(set->key) : blank);
  setText(newInfoItemSetStat, ItemPanel::setBonusText(item));
  clearComparison();
  setSprite(newButtonSell, ButtonEnabled);
  setSprite(newButtonEquip, ButtonEnabled);
  // Set before the paths part, because pickMaterial, equipSelectedItem, replaceEquipedSoul and
  // sellProcessExecute all read it.
  selectedIndex = id;

  // Chosen from a worn slot, the item can be neither sold nor equipped again, so both buttons go
  // off; it still becomes the base for an enhancement.
  if (isEquip) {
    EnhanceID1 = id;
    StatusView::show(popupInfo, true);
    setRegister("popupInfo");
    setSprite(newButtonSell, ButtonDisabled);
    setSprite(newButtonEquip, ButtonDisabled);
    for (ItemGrid* cell : cells()) cell->unSelectItemGrid();
    prepareEnhanceBase(item, id, true);
    return;
  }
  // Returns before EnhanceID1 is assigned, otherwise choosing a material would replace the base.
  if (isEnhanceScreen) {
    pickMaterial(item, id);
    return;
  }
  EnhanceID1 = id;
  if (item.type == "ball" || item.type == "shield")
    compareBallOrShield(item, id, items.itemOwn);
  else if (item.type == "soul")
    compareSoul(item, id, items.itemOwn);

  if (const std::optional<int32_t> price = ItemPanel::sellPrice(item.grade)) {
    sellPrice = *price;
    setSprite(enhanceBox1, gradeFrame(item.grade));
  }
  prepareEnhanceBase(item, id, false);
  setText(sellPriceText, ItemPanel::sellPriceText(sellPrice));
  // A worn item can also be reached through the grid, so its sale is blocked here as well;
  // sellProcessExecute checks it once more.
  setSprite(buttonSell, item.isEquip ? ButtonDisabled : ButtonEnabled);
}

// The type icon and the enhancement's base slot, its materials emptied.
void EngineStatus::prepareEnhanceBase(const ItemOwn& item, int32_t position, bool fromSlot) {
  if (vel::SpriteRef type = typeIcon(item.type)) setSprite(previewSelectedType, type);
  if (itemMasterData) setSprite(enhanceItem1, itemMasterData->getItemSprite(item.itemId, "icon"));
  EnhanceID1 = position;
  // Materials picked for the former base need not match the new one, so both slots are freed.
  EnhanceID2 = EnhanceID3 = -1;
  // pickMaterial and the grid covers compare against this id to tell which items can serve as
  // material.
  EnhanceBaseItemId = item.itemId;
  // For an item from the grid, newSetItemInfo sets this frame together with the sell price.
  if (fromSlot)
    if (vel::SpriteRef frame = gradeFrame(item.grade)) setSprite(enhanceBox1, frame);
  setSprite(closeSignItem2, blank);
  setSprite(closeSignItem3, blank);
}

// Gives the set bonus as it would be with the item at position in the slot. The slot field is
// changed only for the calculation and nothing is saved.
Stats EngineStatus::trialSet(int32_t EngineStatus::*slot, int32_t position, const std::vector<ItemOwn>& owned) {
  const int32_t worn = this->*slot;
  this->*slot = position;
  applyArmorSet(owned, false);
  const Stats trial = setBonus();
  // The worn position has to be back before the second applyArmorSet, or the trial set would stay
  // in force.
  this->*slot = worn;
  applyArmorSet(owned, false);  // the display ends on the set in force
  return trial;
}

void EngineStatus::compareBallOrShield(const ItemOwn& candidate, int32_t position, const std::vector<ItemOwn>& owned) {
  // Brings the set up to date first, so the setBonus call below gives the bonus of what is worn
  // now.
  applyArmorSet(owned, false);
  // The caller passes only balls and shields, so whatever is not a shield belongs to the ball
  // slot.
  int32_t EngineStatus::*slot = candidate.type == "shield" ? &EngineStatus::idEquipShield : &EngineStatus::idEquipBall;
  const Stats d = ItemPanel::difference(candidate, StatusSummary::at(owned, this->*slot), setBonus());
  // The trial covers sets that the swap would complete or break, which the difference between the
  // two items alone does not show.
  const Stats trial = trialSet(slot, position, owned);
  writeLines(ItemPanel::signedLines(ItemPanel::withTrialSet(d, trial)),
             {newTextHPPlus, newTextATKPlus, newTextDEFPlus, newTextSPDPlus});
}

// With both soul slots filled, the candidate is compared with each worn soul in a column of its
// own, as either could be replaced.
void EngineStatus::compareSoul(const ItemOwn& candidate, int32_t position, const std::vector<ItemOwn>& owned) {
  applyArmorSet(owned, false);
  // While a slot is free the soul would replace nothing, so its own values are shown in the four
  // shared lines.
  if (idEquipSoul1 < 0 || idEquipSoul2 < 0) {
    writeLines(ItemPanel::signedLines(ItemPanel::catalogueValues(candidate)),
               {newTextHPPlus, newTextATKPlus, newTextDEFPlus, newTextSPDPlus});
    return;
  }
  struct Column {
    int32_t EngineStatus::*slot;
    vel::Text* lines[4];
  };
  const Column columns[] = {
      {&EngineStatus::idEquipSoul1, {newSoul1PlusStat1, newSoul1PlusStat2, newSoul1PlusStat3, newSoul1PlusStat4}},
      {&EngineStatus::idEquipSoul2, {newSoul2PlusStat1, newSoul2PlusStat2, newSoul2PlusStat3, newSoul2PlusStat4}}};
  for (const Column& c : columns) {
    // trialSet puts slot and set back, so the second column starts from the same worn state as the
    // first.
    const Stats d = ItemPanel::difference(candidate, StatusSummary::at(owned, this->*(c.slot)), setBonus());
    const Stats trial = trialSet(c.slot, position, owned);
    writeLines(ItemPanel::packedColumn(ItemPanel::withTrialSet(d, trial)), c.lines);
  }
}

void EngineStatus::newSelectEquipedBall() { newSetItemInfo(idEquipBall, true); }
void EngineStatus::newSelectEquipedShield() { newSetItemInfo(idEquipShield, true); }
void EngineStatus::newSelectEquipedSoul1() { newSetItemInfo(idEquipSoul1, true); }
void EngineStatus::newSelectEquipedSoul2() { newSetItemInfo(idEquipSoul2, true); }

// A change of what is worn is saved in inventory order, as the grid's rebuild would put it
// at once: the file ends the same, written once instead of twice. The slot positions are
// found again by the summary's refresh.
void EngineStatus::saveWornChange(const std::vector<ItemOwn>& owned) { SaveSystem::SaveItem(inventoryOrder(owned)); }

// The grid is rebuilt before the summary is refreshed, because the refresh finds the slot
// positions again and needs the final order of the list.
void EngineStatus::afterEquipChange() {
  if (populateGridItem) populateGridItem->Populate();
  newSetStatusInfo();
  popupInfoWithIDClosed();
  setRegister("no");
  checkAndViewArmorSet(true);
}

// Returns false only when a soul is chosen and both soul slots are taken; nothing is saved then,
// and replaceEquipedSoul can do the swap. True does not prove a change: a missing, already worn or
// unsuitable item gives it too.
bool EngineStatus::equipSelectedItem() {
  ItemData items = SaveSystem::LoadItemOwn();
  std::vector<ItemOwn>& owned = items.itemOwn;
  if (!StatusSummary::at(owned, selectedIndex)) return true;
  ItemOwn& chosen = owned[static_cast<std::size_t>(selectedIndex)];
  if (chosen.isEquip) return true;
  if (chosen.type == "shield" || chosen.type == "ball") {
    // Every other worn piece of the type comes off: one worn shield and one worn ball,
    // even in a list whose slot positions have gone stale.
    for (ItemOwn& other : owned)
      if (other.isEquip && other.type == chosen.type) other.isEquip = false;
    // Set after the loop, which would otherwise take the chosen piece off again along with the
    // others of its type.
    chosen.isEquip = true;
    (chosen.type == "shield" ? idEquipShield : idEquipBall) = selectedIndex;
  } else if (chosen.type == "soul") {
    // A negative position means an empty slot; the first slot is filled before the second.
    if (idEquipSoul1 < 0) {
      idEquipSoul1 = selectedIndex;
    } else if (idEquipSoul2 < 0) {
      idEquipSoul2 = selectedIndex;
    } else {
      return false;
    }
    chosen.isEquip = true;
  } else {
    return true;  // no slot takes it
  }
  saveWornChange(owned);
  afterEquipChange();
  return true;
}

// Swaps the selected soul for the one worn in slot 1 or 2. Any other number gives position -1, and
// nothing happens.
void EngineStatus::replaceEquipedSoul(int soul) {
  ItemData items = SaveSystem::LoadItemOwn();
  std::vector<ItemOwn>& owned = items.itemOwn;
  const int32_t slot = soul == 1 ? idEquipSoul1 : soul == 2 ? idEquipSoul2 : -1;
  const ItemOwn* chosen = StatusSummary::at(owned, selectedIndex);
  const ItemOwn* worn = StatusSummary::at(owned, slot);
  // Both ends are checked against the loaded list: the chosen item must be an unworn soul and the
  // slot must still point at a worn one. A stale position thus ends the call before anything is
  // saved.
  if (!chosen || chosen->type != "soul" || chosen->isEquip) return;
  if (!worn || worn->type != "soul" || !worn->isEquip) return;
  // One flag goes on and one comes off, so the number of worn souls stays the same. The slot
  // fields are not set here; the refresh in afterEquipChange finds them.
  owned[static_cast<std::size_t>(selectedIndex)].isEquip = true;
  owned[static_cast<std::size_t>(slot)].isEquip = false;
  saveWornChange(owned);
  afterEquipChange();
}

// Sells the selected item. A missing or worn item, or a grade without a price, ends the call
// before the list or the gold is touched.
void EngineStatus::sellProcessExecute() {
  ItemData items = SaveSystem::LoadItemOwn();
  std::vector<ItemOwn>& owned = items.itemOwn;
  const ItemOwn* item = StatusSummary::at(owned, selectedIndex);
  if (!item || item->isEquip) return;
  // The price is worked out again from the loaded item, so the amount paid does not depend on the
  // one last shown in the panel.
  const std::optional<int32_t> price = ItemPanel::sellPrice(item->grade);
  if (!price) return;
  sellPrice = *price;
  // The item goes before the gold comes: a failure between the two loses the sale,
  // never sells the item twice.
  owned.erase(owned.begin() + selectedIndex);
  // Ids follow positions, so the gap has to be closed: selling position 1 of four leaves 0, 2, 3,
  // which become 0, 1, 2.
  for (std::size_t i = 0; i < owned.size(); ++i) owned[i].id = static_cast<int32_t>(i);
  SaveSystem::SaveItem(owned);
  SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, sellPrice, 0, 0, 0, false, false);
  refreshHeader();
  if (sellSuccessAudio) sellSuccessAudio->play();
  // Every position after the sold item has moved down by one, so the grid and then the summary are
  // built again from the saved list.
  if (populateGridItem) populateGridItem->Populate();
  newSetStatusInfo();
  popupInfoWithIDClosed();
}
