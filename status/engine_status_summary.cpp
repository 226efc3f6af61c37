// The summary and the armour-set display.
#include "data/item_master_data.h"
#include "data/passive_skill_bonus.h"
#include "data/saturating.h"
#include "data/save_files.h"
#include "status/engine_status.h"
#include "status/status_view.h"

using StatusView::setSprite;
using StatusView::setText;

// The frames stand in the order of gradeIndex, so grade "1" is green and grade "5" purple. Null
// for a grade without an index.
vel::SpriteRef EngineStatus::gradeFrame(std::string_view grade) const {
  const vel::SpriteRef frames[] = {itemBoxTemplateGreen, itemBoxTemplateBlue, itemBoxTemplateRed, itemBoxTemplateYellow,
                                   itemBoxTemplatePurple};
  const int index = StatusSummary::gradeIndex(grade);
  return index < 0 ? nullptr : frames[index];
}

// Draws one item into a slot: icon, grade frame and plus text. The icon is returned so the caller
// can put the same sprite on the character; it is null without itemMasterData.
vel::SpriteRef EngineStatus::fillSlot(const ItemOwn& item, vel::Image* slot, vel::Image* frame, vel::Text* plus) {
  const vel::SpriteRef icon = itemMasterData ? itemMasterData->getItemSprite(item.itemId, "icon") : nullptr;
  setSprite(slot, icon);
  if (vel::SpriteRef f = gradeFrame(item.grade)) setSprite(frame, f);  // another grade leaves the frame
  setText(plus, StatusSummary::plusLine(item.plusStat));
  return icon;
}

// Rebuilds the whole summary from the saved records. The steps depend on each other: worn items
// give the slot positions, those decide the armour set, and the totals need the item, set and
// passive sums together.
void EngineStatus::newSetStatusInfo() {
  for (vel::Text* t : {newTextHPPlus, newTextATKPlus, newTextDEFPlus, newTextSPDPlus}) setText(t, "");

  const PlayerData player = SaveSystem::LoadPlayer();
  exp = player.exp;
  hp = player.hp;
  atk = player.atk;
  def = player.def;
  spd = player.spd;
  remainingPoint = player.remainingPoint;
  StatusView::show(flagAllocateStatPoint, remainingPoint >= 1);
  setText(newTextLevel, StatusSummary::levelLine(exp));
  setText(newTextExp, StatusSummary::expLine(exp));

  // One loaded list serves both the worn items and the set search below, so the positions found in
  // it stay valid for both.
  const ItemData items = SaveSystem::LoadItemOwn();
  const StatusSummary::Worn worn = StatusSummary::wornItems(items.itemOwn);
  itemAddedHP = worn.items.hp;
  itemAddedATK = worn.items.atk;
  itemAddedDEF = worn.items.def;
  itemAddedSPD = worn.items.spd;
  // Read again at every refresh: a slot no worn item fills is empty, whatever it held.
  idEquipShield = worn.slots.shield;
  idEquipBall = worn.slots.ball;
  idEquipSoul1 = worn.slots.soul1;
  idEquipSoul2 = worn.slots.soul2;
  if (worn.shield)
    setSprite(newCharShield, fillSlot(*worn.shield, newEquipedShield, newEquipedShieldGrade, newTextEquipedShieldPlus));
  if (worn.ball)
    setSprite(newCharBall, fillSlot(*worn.ball, newEquipedBall, newEquipedBallGrade, newTextEquipedBallPlus));
  // Each worn soul is drawn twice, in the summary and in the choice between the two souls. The
  // rows below are filled by position, so a change in the order of these members must be repeated
  // there.
  struct SoulSlot {
    const ItemOwn* soul;
    vel::Image *slot, *frame, *choiceIcon, *choiceFrame;
    vel::Text *plus, *choicePlus, *choiceStats;
  };
  const SoulSlot souls[] = {{worn.soul1, newEquipedSoul1, newEquipedSoul1Grade, equipedChoseItemSoul1,
                             equipedChoseBoxSoul1, newTextEquipedSoul1Plus, plusStatChoseSoul1, equipedChoseStatSoul1},
                            {worn.soul2, newEquipedSoul2, newEquipedSoul2Grade, equipedChoseItemSoul2,
                             equipedChoseBoxSoul2, newTextEquipedSoul2Plus, plusStatChoseSoul2, equipedChoseStatSoul2}};
  for (const SoulSlot& s : souls) {
    // An unfilled soul slot is passed over, and its images and texts are not touched.
    if (!s.soul) continue;
    fillSlot(*s.soul, s.slot, s.frame, s.plus);
    fillSlot(*s.soul, s.choiceIcon, s.choiceFrame, s.choicePlus);
    setText(s.choiceStats, StatusSummary::soulStatLines(*s.soul));
  }

  // Needs the idEquip positions set above and fills the addedSet values used below. With false, a
  // plain refresh does not open the set popup.
  applyArmorSet(items.itemOwn, false);

  const SkillData skills = SaveSystem::LoadSkill();
  // The passive bonus joins the item part after it was set afresh from the worn items, so repeated
  // refreshes do not pile it up.
  itemAddedATK = addSaturated(itemAddedATK, PassiveSkillBonus::bonus(skills.skillATK1));
  itemAddedDEF = addSaturated(itemAddedDEF, PassiveSkillBonus::bonus(skills.skillDEF1));

  // Added in 64 bits and clamped once at the end, so three large 32-bit values cannot overflow on
  // the way. For example, 100 HP with 14 from items and 15 from the set shows 129.
  shownTotals_ = {
      saturate32(int64_t{hp} + itemAddedHP + addedSetHP),
      saturate32(int64_t{atk} + itemAddedATK + addedSetATK),
      saturate32(int64_t{def} + itemAddedDEF + addedSetDEF),
      saturate32(int64_t{spd} + itemAddedSPD + addedSetSPD),
  };
  setText(newTextHPATK, StatusSummary::hpAtkLine(shownTotals_));
  setText(newTextDEFSPD, StatusSummary::defSpdLine(shownTotals_));
}

// Loads the list itself but takes the worn positions from the idEquip fields as they stand, so
// those must already match the saved list.
void EngineStatus::checkAndViewArmorSet(bool isChange) { applyArmorSet(SaveSystem::LoadItemOwn().itemOwn, isChange); }

void EngineStatus::applyArmorSet(const std::vector<ItemOwn>& owned, bool isChange) {
  // The base body goes on first, so the character loses the set's armour when no set is found
  // below.
  if (itemMasterData) setSprite(newCharArmor, itemMasterData->getSetArmorSprite(ArmorSetTable::kBaseKey));
  // Cleared before the early return; otherwise the bonus of a set no longer worn would stay in the
  // totals.
  addedSetHP = addedSetATK = addedSetDEF = addedSetSPD = 0;

  const StatusSummary::Slots slots{idEquipShield, idEquipBall, idEquipSoul1, idEquipSoul2};
  const ArmorSetTable::ArmorSet* set = StatusSummary::setAt(owned, slots);
  if (!set) return;  // the popup keeps what it last showed
  if (itemMasterData) {
    const vel::SpriteRef body = itemMasterData->getSetArmorSprite(set->key);
    setSprite(newCharArmor, body);
    setSprite(setViewArmor, body);
    setSprite(setViewShield, itemMasterData->getItemSprite(set->shield, "icon"));
    setSprite(setViewBall, itemMasterData->getItemSprite(set->ball, "icon"));
  }
  setText(setViewArmorName, std::string(set->name));
  // The name comes from the set table, but the effect text comes from the owned shield.
  setText(setViewArmorEffect, StatusSummary::at(owned, idEquipShield)->effect);
  addedSetHP = set->hp;
  addedSetATK = set->atk;
  addedSetDEF = set->def;
  addedSetSPD = set->spd;
  // Only a caller that reports a change gets the popup and the sound; the bonus itself applies
  // either way.
  if (isChange) {
    StatusView::show(popupUpSetView, true);
    if (enhanceSuccessAudio) enhanceSuccessAudio->play();
  }
}
