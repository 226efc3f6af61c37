/*
 * Runs the quest screen's life cycle, its reward popup and its navigation, while the claims and
 * the redrawing of quests and achievements are separate methods of the same class. Creation fills
 * in the fixed labels; start finds the scene's shared objects and then draws the saved state once.
 * After that each frame renews only the countdowns and checks the back key. The popup field ties
 * the popup methods to that key, since its value decides whether the key leaves the screen or
 * closes the popup. Claims come in through showReward, which shows the popup without touching that
 * field.
 */
#include "title/touch_controller_task.h"

#include <utility>

#include "data/item_master_data.h"
#include "data/load_game_info.h"
#include "data/localization_data.h"
#include "data/pref_keys.h"
#include "engine/base/clock.h"
#include "engine/core/engine.h"
#include "engine/core/scene_loading.h"
#include "engine/render/input.h"
#include "title/achievement_table.h"
#include "title/reset_countdown.h"

namespace {

using LocalizationData::getText;

constexpr std::string_view kTextGetTag = "textGet";

void setLabel(vel::Text* t, std::string_view key) {
  if (t) t->text = getText(key);
}

}  // namespace

void TouchControllerTask::awake() {
  const std::pair<vel::Text*, std::string_view> labels[] = {
      {textTitleDaily, "titleDaily"},       {textTitleWeekly, "titleWeekly"},
      {textDailyQuest1, "quest_daily1"},    {textDailyQuest2, "quest_daily2"},
      {textWeeklyQuest1, "weekly_daily1"},  {textWeeklyQuest2, "weekly_daily2"},
      {textWeeklyQuest3, "weekly_daily3"},  {textButtonDaily1, "get"},
      {textButtonDaily2, "get"},            {textButtonWeekly1, "get"},
      {textButtonWeekly2, "get"},           {textButtonWeekly3, "get"},
      {textPopUpGetTitle, "reward_get_title"}, {textButtonOK, "ok"},
  };
  for (const auto& [text, key] : labels) setLabel(text, key);
  // The achievement rows' button labels have no fields of their own, so they are reached by tag. A
  // tagged object without a text is skipped by setLabel.
  for (vel::GameObject* o : gameObject().scene().findGameObjectsWithTag(kTextGetTag))
    setLabel(o->getComponent<vel::Text>(), "get");
  for (int row = 0; row < AchievementTable::kRows; ++row)
    if (vel::Text* title = this->*achievementTitle(row)) title->text = getText(AchievementTable::titleKey(row));
}

void TouchControllerTask::start() {
  vel::Scene& scene = gameObject().scene();
  // Both lookups come before the drawing calls: setweeklyData takes the special item's icon from
  // itemMasterData and would show none without it.
  itemMasterData = scene.findObjectOfType<ItemMasterData>();
  loadGameInfo = scene.findObjectOfType<LoadGameInfo>();
  popup = kNoPopup;
  setDailyData();
  setweeklyData();
  // Called for its redraw of all rows; the answer for row 0 is not used.
  CheckAchievementCondition(0);
  setVolumeSound();
}

void TouchControllerTask::update() {
  const vel::DateTime now = vel::localNow();
  const std::string prefix = getText("resetIn") + "\n";
  if (textRemainingDaily) textRemainingDaily->text = prefix + ResetCountdown::daily(now);
  if (textRemainingWeekly) textRemainingWeekly->text = prefix + ResetCountdown::weekly(now);

  // Everything below handles the back key, so work meant for every frame belongs above this line.
  if (!gameObject().scene().engine().service<vel::Input>().backKeyDown()) return;
  if (popup == kNoPopup) {
    // Written before the scene change, so the note of where the player came from is in place when
    // the world scene loads.
    setPrefText(PrefKey::previousScreen, "task");
    vel::loadSceneIfRegistered(gameObject().scene().engine(), kWorldScene);
  } else if (popup == kRewardPopup) {
    setScale(popUpGetReward, 0);
    popup = kNoPopup;
  }
}

// Unlike showReward, this sets the register, so the next back key closes the popup instead of
// leaving the screen.
void TouchControllerTask::showPopupGetItem() {
  setScale(popUpGetReward, 1);
  popup = kRewardPopup;
}

void TouchControllerTask::closePopupGetItem() {
  setScale(popUpGetReward, 0);
  popup = kNoPopup;
}

void TouchControllerTask::hideSuccessReward() {
  for (vel::GameObject* line : {getRewardGem, getRewardGold, getRewardItemBox, getRewardEnergy}) setScale(line, 0);
}

// Hides all four lines before showing one, so the line of an earlier claim cannot stay visible
// beside the new one.
void TouchControllerTask::showReward(QuestTable::RewardLine line, const std::string& amount) {
  setScale(popUpGetReward, 1);
  hideSuccessReward();
  // The order must follow RewardLine, whose value is the index: Energy is 2 and picks
  // getRewardEnergy. The item line has no text, so its amount is ignored.
  const std::pair<vel::GameObject*, vel::Text*> lines[] = {
      {getRewardGem, textGetGem}, {getRewardGold, textGetGold}, {getRewardEnergy, textGetEnergy},
      {getRewardItemBox, nullptr}};
  const auto& [object, text] = lines[static_cast<std::size_t>(line)];
  setScale(object, 1);
  if (text) text->text = amount;
}

void TouchControllerTask::navigate(std::string_view scene) {
  vel::loadSceneIfRegistered(gameObject().scene().engine(), scene);
  if (clickButton) clickButton->play();
}

void TouchControllerTask::toWorld() {
  setPrefText(PrefKey::previousScreen, "task");
  navigate(kWorldScene);
}
void TouchControllerTask::toStatus() { navigate(kStatusScene); }
void TouchControllerTask::toShop() { navigate(kShopScene); }
void TouchControllerTask::toInfo() { navigate(kInfoScene); }

// Any stored value other than 1 mutes both sources. They still play, at volume 0.
void TouchControllerTask::setVolumeSound() {
  const float volume = prefInt(PrefKey::soundEnable) == 1 ? 1.0f : 0.0f;
  for (vel::AudioSource* s : {getRewardAudio, clickButton})
    if (s) s->setVolume(volume);
}

// Null objects are skipped, so callers pass scene fields unchecked. A hidden object stays active
// and is only scaled to nothing.
void TouchControllerTask::setScale(vel::GameObject* o, float scale) {
  if (o) o->transform().setLocalScale({scale, scale, 1});
}

void TouchControllerTask::loadGameInfoData() {
  if (loadGameInfo) loadGameInfo->loadGameInfoData();
}
