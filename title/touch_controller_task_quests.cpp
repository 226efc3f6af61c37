// The daily and weekly quests: their display from the counters and claimed keys, this
// week's special item, and the five claims.
#include <cstdint>

#include "data/item_grant.h"
#include "data/item_master_data.h"
#include "data/player_changes.h"
#include "data/pref_keys.h"
#include "engine/base/log.h"
#include "engine/base/prefs.h"
#include "engine/core/analytics.h"
#include "title/touch_controller_task.h"

using QuestTable::quests;

namespace {

using C = TouchControllerTask;

// Each entry pairs the object names with pointers to the matching members, so refreshQuest and
// claimQuest serve all five quests with one body. The index is shared with quests(); an entry out
// of place would show one quest's progress on another's line.
const C::QuestLine kLines[] = {
    {"questDaily1", "textDailyQuest1", "textDailyQuestProgress1", "textButtonDaily1", "buttonDailyGet1",
     "checklistDaily1", &C::textDailyQuest1, &C::textDailyQuestProgress1, &C::textButtonDaily1,
     &C::buttonDailyGet1, &C::checklistDaily1, &C::isEnableDailyReward1, &C::buttonGetDaily1},
    {"questDaily2", "textDailyQuest2", "textDailyQuestProgress2", "textButtonDaily2", "buttonDailyGet2",
     "checklistDaily2", &C::textDailyQuest2, &C::textDailyQuestProgress2, &C::textButtonDaily2,
     &C::buttonDailyGet2, &C::checklistDaily2, &C::isEnableDailyReward2, &C::buttonGetDaily2},
    {"questWeekly1", "textWeeklyQuest1", "textWeeklyQuestProgress1", "textButtonWeekly1", "buttonWeeklyGet1",
     "checklistWeekly1", &C::textWeeklyQuest1, &C::textWeeklyQuestProgress1, &C::textButtonWeekly1,
     &C::buttonWeeklyGet1, &C::checklistWeekly1, &C::isEnableWeeklyReward1, &C::buttonGetWeekly1},
    {"questWeekly2", "textWeeklyQuest2", "textWeeklyQuestProgress2", "textButtonWeekly2", "buttonWeeklyGet2",
     "checklistWeekly2", &C::textWeeklyQuest2, &C::textWeeklyQuestProgress2, &C::textButtonWeekly2,
     &C::buttonWeeklyGet2, &C::checklistWeekly2, &C::isEnableWeeklyReward2, &C::buttonGetWeekly2},
    {"questWeekly3", "textWeeklyQuest3", "textWeeklyQuestProgress3", "textButtonWeekly3", "buttonWeeklyGet3",
     "checklistWeekly3", &C::textWeeklyQuest3, &C::textWeeklyQuestProgress3, &C::textButtonWeekly3,
     &C::buttonWeeklyGet3, &C::checklistWeekly3, &C::isEnableWeeklyReward3, &C::buttonGetWeekly3},
};
// Catches a missing or extra line, but not two lines in the wrong order.
static_assert(std::size(kLines) == QuestTable::kWeekly3 + 1);

void setSprite(vel::Image* image, vel::SpriteRef sprite) {
  if (image) image->sprite = sprite;
}

}  // namespace

std::span<const C::QuestLine> TouchControllerTask::questLines() { return kLines; }

// Draws one quest from its stored counter and claimed key. The index picks both the table row and
// the screen line, so it must be one of kDaily1 to kWeekly3.
void TouchControllerTask::refreshQuest(std::size_t quest) {
  const QuestTable::Quest& q = quests()[quest];
  const QuestLine& f = kLines[quest];
  const int32_t counter = prefInt(q.counterKey);
  const QuestTable::Look look = QuestTable::look(q, counter, prefInt(q.claimedKey));
  // Disabled is the starting state, and only a claimable quest with something to pay switches it
  // back below.
  setSprite(this->*f.buttonField, buttonDisable);
  if (vel::Text* progress = this->*f.progressField) progress->text = QuestTable::progressText(q, counter);
  // Without a known special item (a damaged "SpecialItemSeq") weekly 3 has nothing to pay.
  const bool payable = quest != QuestTable::kWeekly3 || QuestTable::specialItem(prefInt(PrefKey::specialItemSeq));
  if (look.claimable && payable) {
    setSprite(this->*f.buttonField, buttonEnable);
    // This flag, not the sprite, is what claimQuest checks, so the two are set together.
    this->*f.enabledField = true;
  }
  setScale(this->*f.checkmarkField, look.checkmark ? 1 : 0);
}

void TouchControllerTask::setDailyData() {
  refreshQuest(QuestTable::kDaily1);
  refreshQuest(QuestTable::kDaily2);
}

void TouchControllerTask::setweeklyData() {
  refreshQuest(QuestTable::kWeekly1);
  refreshQuest(QuestTable::kWeekly2);
  refreshQuest(QuestTable::kWeekly3);
  // Also sets getSpecialRewardID, which the weekly 3 claim grants, so it has to run before that
  // claim can be tapped.
  showSpecialItem();
}

void TouchControllerTask::showSpecialItem() {
  const int32_t seq = prefInt(PrefKey::specialItemSeq);
  const QuestTable::SpecialItem* item = QuestTable::specialItem(seq);
  // With no known item the icons, badges and getSpecialRewardID keep their earlier values. The
  // flag limits the warning to one, since each weekly claim comes through here again.
  if (!item) {
    if (!unknownItemLogged_)
      vel::logWarn("quests: \"SpecialItemSeq\" " + std::to_string(seq) +
                   " names no special item; the weekly item quest cannot be claimed");
    unknownItemLogged_ = true;
    return;
  }
  const vel::SpriteRef icon = itemMasterData ? itemMasterData->getItemSprite(item->itemId, "icon") : nullptr;
  // The order must follow TypeIcon, whose value is the index: sequence 2 is item 100 with Shield,
  // index 2, so typeShield.
  const vel::SpriteRef badges[] = {typeBall, typeSoul, typeShield};
  const vel::SpriteRef badge = badges[static_cast<std::size_t>(item->typeIcon)];
  // The quest line and the popup's item line get the same pictures now, so showReward needs no
  // item data later.
  setSprite(weeklyItem, icon);
  setSprite(getRewardItem, icon);
  setSprite(weeklyItemType, badge);
  setSprite(getRewardItemType, badge);
  // Kept for the claim, which grants this remembered item rather than reading the sequence again.
  getSpecialRewardID = item->itemId;
}

// The shared body of the five claims: check and clear the enable flag, store the claimed mark,
// pay, show the reward, then redraw. Keep the mark ahead of the payment when changing this.
void TouchControllerTask::claimQuest(std::size_t quest) {
  const QuestTable::Quest& q = quests()[quest];
  const QuestLine& f = kLines[quest];
  if (!(this->*f.enabledField)) return;
  // Cleared first, so another call for this quest returns at the check above.
  this->*f.enabledField = false;
  // The claimed mark is on disk before anything is paid.
  setPrefInt(q.claimedKey, 1);
  if (vel::Status st = vel::prefs().save(); !st)
    vel::logError("quests: the claimed mark could not be saved yet: " + st.error().message);
  // Only weekly 3 takes the item branch. The others pay the table's amounts, such as 0 gold and
  // 100 gems for weekly 1, and then have the menu header reload.
  if (q.line == QuestTable::RewardLine::Item) {
    if (vel::Status st = SaveSystem::grantItem(getSpecialRewardID); !st) vel::logError("quests: " + st.error().message);
  } else {
    SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, q.gold, q.gems, 0, 0, false, false);
    loadGameInfoData();
  }
  setSprite(this->*f.buttonField, buttonDisable);
  // For the item line popupText is empty and unused, as that line has only pictures.
  showReward(q.line, std::string(q.popupText));
  setScale(this->*f.checkmarkField, 1);
  for (vel::AudioSource* s : {getRewardAudio, clickButton})
    if (s) s->play();
  vel::analytics().event("reward", {{"type", std::string(q.period)}, {"misc", std::int64_t{q.misc}}});
  // Redraws just the claimed quest's section: indexes 0 and 1 are daily, 2 to 4 weekly. The
  // claimed key now reads 1, so the refresh leaves the button disabled and the flag off.
  if (quest <= QuestTable::kDaily2)
    setDailyData();
  else
    setweeklyData();
}

// These exist as separate methods because QuestLine::claim holds a member function without
// parameters.
void TouchControllerTask::buttonGetDaily1() { claimQuest(QuestTable::kDaily1); }
void TouchControllerTask::buttonGetDaily2() { claimQuest(QuestTable::kDaily2); }
void TouchControllerTask::buttonGetWeekly1() { claimQuest(QuestTable::kWeekly1); }
void TouchControllerTask::buttonGetWeekly2() { claimQuest(QuestTable::kWeekly2); }
void TouchControllerTask::buttonGetWeekly3() { claimQuest(QuestTable::kWeekly3); }
