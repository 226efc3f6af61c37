/*
 * Prepares the status screen: awake() fills the fixed labels, and start() finds the other
 * components, resets the view state and has the summary built from the save files. The order in
 * start() matters, since the list is sorted before positions are taken from it and the analytics
 * event sends totals the summary has just worked out. The remaining methods are small services for
 * sound, the item panel and the header.
 */
#include "status/engine_status.h"

#include <string>

#include "data/inventory_order.h"
#include "data/item_master_data.h"
#include "data/level_curve.h"
#include "data/load_game_info.h"
#include "data/localization_data.h"
#include "data/pref_keys.h"
#include "data/save_files.h"
#include "engine/core/analytics.h"
#include "engine/core/scene.h"
#include "status/populate_grid_item.h"
#include "status/status_view.h"
#include "status/touch_controller_menu_status.h"

namespace {

using E = EngineStatus;

// Each row pairs a pointer to a member with a text key. Several fields share a key, such as "back"
// or "ok", so changing that text changes each of those labels.
constexpr E::Label kLabels[] = {
    {&E::textButtonBuild, "build"},
    {&E::textButtonSaveBuild, "save"},
    {&E::textButtonUnlock, "unlock"},
    {&E::textButtonBackBuild, "back"},
    {&E::textPopupLearnNewSkill, "youLearn"},
    {&E::textButtonOKLearnSkill, "ok"},
    {&E::textTitleReplaceSoul, "replaceSoul"},
    {&E::textButtonBackReplaceSoul, "back"},
    {&E::textTitleEnhance, "confirmEnhance"},
    {&E::textButtonOKEnhanceConfirm, "ok"},
    {&E::textButtonBackEnhanceConfirm, "back"},
    {&E::textTitleSell, "confirmSell"},
    {&E::textButtonOKSellConfirm, "ok"},
    {&E::textButtonBackSellConfirm, "back"},
    {&E::textTitleSetStatGet, "getSetStat"},
    {&E::textButtonOKSetConfirm, "ok"},
    {&E::textButtonInfoEnhance, "enhance"},
    {&E::textButtonInfoSell, "sell"},
    {&E::textButtonInfoBack, "back"},
    {&E::textButtonInfoEquip, "equip"},
    {&E::textTitleEnhanceProcess, "enhanceEquipment"},
    {&E::textEnhanceAddedStat, "addedStat"},
    {&E::textEnhanceCost, "costEnhance"},
    {&E::textButtonEnhanceProcced, "enhance"},
    {&E::textButtonEnhanceBack, "back"},
    {&E::textButtonResetStat, "reset"},
    {&E::textPopupTitleResetStat, "totalStatPoint"},
    {&E::textPopupCostResetStat, "costEnhance"},
    {&E::textPopupResetStatDesc, "restStatDesc"},
    {&E::textPopupResetStatButtonBack, "back"},
    {&E::textPopupResetStatButtonReset, "reset"},
    {&E::textResetSuccessButton, "ok"},
    {&E::textResetSuccessTitle, "resetPointSuccessTitle"},
    {&E::textResetSuccessDesc, "resetPointSuccessDesc"},
};

}  // namespace

std::span<const EngineStatus::Label> EngineStatus::textLabels() { return kLabels; }

void EngineStatus::awake() {
  for (const Label& l : kLabels)
    if (vel::Text* t = this->*(l.field)) t->text = LocalizationData::getText(l.key);
}

void EngineStatus::start() {
  const vel::Scene& scene = gameObject().scene();
  loadGameInfo = scene.findObjectOfType<LoadGameInfo>();
  itemMasterData = scene.findObjectOfType<ItemMasterData>();
  populateGridItem = scene.findObjectOfType<PopulateGridItem>();
  tms_ = scene.findObjectOfType<TouchControllerMenuStatus>();
  // -1 stands for no list position, so the soul slots and the enhancement slots start empty.
  idEquipSoul1 = idEquipSoul2 = -1;
  EnhanceID1 = EnhanceID2 = EnhanceID3 = -1;
  skillType = "hp";
  isEnhanceScreen = false;
  isUnlockEnable = true;
  skillNumber = "1";

  // Sorting comes first because the summary keeps list positions of worn items; sorting afterwards
  // could leave them pointing at other items.
  SaveSystem::sortItemDefault();
  newSetStatusInfo();

  const PlayerData player = SaveSystem::LoadPlayer();
  const auto owned = static_cast<int64_t>(SaveSystem::LoadItemOwn().itemOwn.size());
  // The level is derived from the saved experience, while the four totals come from shownTotals_,
  // which would still hold its starting values without the summary call above.
  vel::analytics().event("status", {{"charLevel", int64_t{characterLevelAt(player.exp).level}},
                                    {"charTotalHP", int64_t{shownTotals_.hp}},
                                    {"charTotalATK", int64_t{shownTotals_.atk}},
                                    {"charTotalDEF", int64_t{shownTotals_.def}},
                                    {"charTotalSPD", int64_t{shownTotals_.spd}},
                                    {"gold", int64_t{player.gold}},
                                    {"gem", int64_t{player.gem}},
                                    {"totalItem", owned}});
  if (textPopupTotalskillPoint) textPopupTotalskillPoint->text = std::to_string(player.totalPoint);
  setVolumeSound();
}

void EngineStatus::setVolumeSound() {
  const float volume = prefInt(PrefKey::soundEnable) == 1 ? 1.0f : 0.0f;
  for (vel::AudioSource* s : {enhanceSuccessAudio, sellSuccessAudio})
    if (s) s->setVolume(volume);
}

void EngineStatus::popupInfoWithID(int) { StatusView::show(popupInfo, true); }

void EngineStatus::popupInfoWithIDClosed() { StatusView::show(popupInfo, false); }

// Has the menu header load its figures again, for use after a change to the player's data; without
// a LoadGameInfo in the scene nothing happens.
void EngineStatus::refreshHeader() {
  if (loadGameInfo) loadGameInfo->loadGameInfoData();
}
