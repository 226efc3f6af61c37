/*
 * Redraws the whole panel from the saved stars and claims, then pays the reward whose button is
 * pressed. setLocationStarInfo() records the location in filledFor_ and sets a claim flag for each
 * reward that is due. A claim spends its flag, checks the saved data again through
 * stillClaimable(), marks the reward as claimed and then pays for filledFor_, not for the location
 * the controller may have moved to since.
 */
#include "worldmap/pop_up_star_reward.h"

#include <string>

#include "data/item_grant.h"
#include "data/item_master_data.h"
#include "data/player_changes.h"
#include "data/save_files.h"
#include "engine/base/log.h"
#include "engine/core/analytics.h"
#include "engine/core/scene.h"
#include "worldmap/location_table.h"
#include "worldmap/map_popup.h"
#include "worldmap/star_reward_table.h"
#include "worldmap/touch_controller_menu_stage.h"

namespace {

using MapPopup::setSprite;
using MapPopup::show;

void rewardEvent(int threshold) {
  vel::analytics().event("reward", {{"type", std::string("star")}, {"misc", static_cast<std::int64_t>(threshold)}});
}

}  // namespace

void popUpStarReward::start() {
  tm = MapPopup::findMap(*this);
  itemMasterData = gameObject().scene().findObjectOfType<ItemMasterData>();
  // The 0 is ignored; the location comes from tm->stageStar.
  setLocationStarInfo(0);
}

void popUpStarReward::setLocationStarInfo(int) {
  if (!tm) return;
  const StageData record = SaveSystem::LoadStage();
  isEnableReward20 = isEnableReward40 = isEnableReward60 = false;
  // These three arrays run in step with StarRewards::kThresholds: index i means the same reward in
  // each, so a new threshold needs an entry in all of them.
  vel::GameObject* const buttons[] = {starReward20Button, starReward40Button, starReward60Button};
  vel::GameObject* const ticks[] = {checklistStar20Reward, checklistStar40Reward, checklistStar60Reward};
  bool* const flags[] = {&isEnableReward20, &isEnableReward40, &isEnableReward60};
  for (vel::GameObject* b : buttons) setSprite(b, tm->buttonDisable);
  for (vel::GameObject* t : ticks) show(t, false);
  int64_t sum = 0;
  // Without a row this stays 0, the flags stay false, the buttons look disabled and the sum reads
  // 0.
  filledFor_ = 0;
  if (const StarRewards::Row* row = StarRewards::row(tm->stageStar)) {
    filledFor_ = row->location;
    MapPopup::setText(starStageNameText, row->title);
    sum = LocationTable::starTotal(record, row->location);
    for (std::size_t i = 0; i < StarRewards::kThresholds.size(); ++i) {
      const int threshold = StarRewards::kThresholds[i];
      // Reaching the number exactly counts. A sum of 45 passes 20 and 40 and skips 60.
      if (sum < threshold) continue;
      // A claimed reward gets its tick and keeps the disabled button; an unclaimed one gets the
      // enabled button and its flag.
      if (StarRewards::claimed(row->location, threshold)) {
        show(ticks[i]);
      } else {
        setSprite(buttons[i], tm->buttonEnable);
        *flags[i] = true;
      }
    }
    if (itemMasterData) {
      const vel::SpriteRef item = itemMasterData->getItemSprite(row->item, "icon");
      setSprite(starRewardItem, item);
      setSprite(successItem, item);
    }
    setSprite(successItemBG, tm->boxYellow);
    setSprite(star60Type, tm->*(row->badge));
    setSprite(successItemType, tm->*(row->badge));
  }
  MapPopup::setText(totalStageStarText, std::to_string(sum));
}

// Loads the stars and the claim again, because the flags only tell what was true at the last fill.
bool popUpStarReward::stillClaimable(int threshold) const {
  return StarRewards::row(filledFor_) &&
         LocationTable::starTotal(SaveSystem::LoadStage(), filledFor_) >= threshold &&
         !StarRewards::claimed(filledFor_, threshold);
}

// claimFlag is the caller's own member, passed by reference so that it can be cleared here for the
// reward pressed.
void popUpStarReward::claimMoney(int threshold, bool& claimFlag, vel::GameObject* button, vel::GameObject* line,
                                 vel::GameObject* tick) {
  if (!claimFlag || !tm) return;
  // Cleared before the second check, so a repeated press does nothing until a refill sets the flag
  // again.
  claimFlag = false;
  if (!stillClaimable(threshold)) return;
  // Marking comes before paying: a stop between the two loses the reward but cannot pay it twice.
  StarRewards::markClaimed(filledFor_, threshold);
  // Only the first threshold pays gold and any other pays gems: 20 gives kGold and 0 gems, 40
  // gives 0 gold and kGems. The item reward therefore has its own method.
  const bool gold = threshold == StarRewards::kThresholds[0];
  SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, gold ? StarRewards::kGold : 0, gold ? 0 : StarRewards::kGems,
                                  0, 0, false, false);
  tm->loadGameInfoData();
  setSprite(button, tm->buttonDisable);
  show(popupSuccessGet);
  // Clears the line of an earlier claim before this one's is shown.
  hideSuccessReward();
  show(line);
  show(tick);
  MapPopup::play(tm->getRewardAudio);
  rewardEvent(threshold);
}

void popUpStarReward::buttonGet20Reward() {
  claimMoney(20, isEnableReward20, starReward20Button, success10000Gold, checklistStar20Reward);
}

void popUpStarReward::buttonGet40Reward() {
  claimMoney(40, isEnableReward40, starReward40Button, success200Gem, checklistStar40Reward);
}

void popUpStarReward::buttonGet60Reward() {
  if (!isEnableReward60 || !tm) return;
  isEnableReward60 = false;
  if (!stillClaimable(60)) return;
  StarRewards::markClaimed(filledFor_, 60);
  // stillClaimable() has just found this row, so the pointer is not null. A failed grant is logged
  // and the claim stays marked.
  if (vel::Status st = SaveSystem::grantItem(StarRewards::row(filledFor_)->item); !st)
    vel::logError("star reward: " + st.error().message);
  setSprite(starReward60Button, tm->buttonDisable);
  show(popupSuccessGet);
  hideSuccessReward();
  show(successItemBG);
  setLocationStarInfo(0);
  // Must follow the refresh, which begins by hiding the ticks.
  show(checklistStar60Reward);
  MapPopup::play(tm->getRewardAudio);
  rewardEvent(60);
}

void popUpStarReward::hideSuccessReward() {
  for (vel::GameObject* line : {success10Gem, success200Gem, success10000Gold, successItemBG}) show(line, false);
}

void popUpStarReward::hidePopupSuccessReward() { show(popupSuccessGet, false); }

void popUpStarReward::closePopupStarReward() { MapPopup::close(tm, &TouchControllerMenuStage::popupStarReward); }
