/*
 * Claims a day that the saved calendar marks claimable as soon as the popup starts, then draws the
 * result. start() must fill tm and itemMasterData before setAndShowLoginReward() uses them. The
 * controller carries the shared state: rewardLoginDayNumber tells the ticks and the doubling which
 * day was claimed, and its popup register names what is on top. The claim also sets
 * enableLoginRewardDouble, which gates both the video offer and the second payment.
 */
#include "worldmap/pop_up_login.h"

#include "data/item_grant.h"
#include "data/item_master_data.h"
#include "data/localization_data.h"
#include "data/player_changes.h"
#include "data/pref_keys.h"
#include "data/save_files.h"
#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "services/ad_requests.h"
#include "worldmap/login_rewards.h"
#include "worldmap/map_popup.h"
#include "worldmap/touch_controller_menu_stage.h"

namespace {

using LoginRewards::Reward;
using MapPopup::setSprite;
using MapPopup::show;

// The calendar state that lets a day be claimed; a day in another state is passed over.
constexpr int32_t kClaimable = 1;
// The register while the success panel shows: the back key then closes the panel.
constexpr std::string_view kSuccessShown = "popupLoginRewardSuccess";

// Entry i is the tick of day i + 1, so the order matters: setLoginRewardChecklist() reads kTicks[d
// - 1].
vel::GameObject* popUpLogin::*const kTicks[LoginRewards::kDays] = {
    &popUpLogin::checklistLogin1, &popUpLogin::checklistLogin2, &popUpLogin::checklistLogin3,
    &popUpLogin::checklistLogin4, &popUpLogin::checklistLogin5, &popUpLogin::checklistLogin6,
    &popUpLogin::checklistLogin7};

// Fills one money slot and leaves the other 0: a Gold day of 500 passes gold 500 and gems 0. The
// claim and the doubling both come through here, so a doubling adds the same amount a second time.
void payMoney(const LoginRewards::Day& day) {
  const int32_t gold = day.reward == Reward::Gold ? day.amount : 0;
  const int32_t gems = day.reward == Reward::Gems ? day.amount : 0;
  SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, gold, gems, 0, 0, false, false);
}

}  // namespace

void popUpLogin::start() {
  vel::Scene& scene = gameObject().scene();
  tm = MapPopup::findMap(*this);
  const AdWrappers ads = AdWrappers::find(scene);
  adMobEngine = ads.adMob;
  adUnityEngine = ads.adUnity;
  adIron = ads.adIronSource;
  itemMasterData = scene.findObjectOfType<ItemMasterData>();
  setAndShowLoginReward();
}

void popUpLogin::setAndShowLoginReward() {
  if (!tm) return;
  // Runs before the claims, so that the panel shows just the line of the day claimed now.
  hideSuccessLoginReward();
  // All tests below use this one copy. A claim saves a new record but does not change the copy, so
  // it cannot make another day claimable in the same run.
  const RewardData calendar = SaveSystem::LoadReward();
  bool claimed = false;
  // The money days are tried in order and the loop stops at the first claimable one. Day 7 is
  // tried only if none of them was claimed.
  for (const int day : {1, 2, 4, 5}) {
    if (LoginRewards::state(calendar, day) != kClaimable) continue;
    claimMoneyDay(day);
    claimed = true;
    break;
  }
  if (!claimed && LoginRewards::state(calendar, 7) == kClaimable) claimTicketDay();
  // The item days are tested on the calendar as it was loaded.
  if (const LoginRewards::WeekSet* set = LoginRewards::weekSet(prefInt(PrefKey::loginRewardSeq))) {
    // The set's pictures are drawn whether or not an item day is due. A sequence number with no
    // week set skips both the pictures and the item claims.
    showWeekSet(set->seq);
    if (LoginRewards::state(calendar, 3) == kClaimable)
      claimItemDay(3, set->shield);
    else if (LoginRewards::state(calendar, 6) == kClaimable)
      claimItemDay(6, set->ball);
  }
  setLoginRewardChecklist();
}

void popUpLogin::hideSuccessLoginReward() {
  for (vel::GameObject* line :
       {loginRewardSucessGem, loginRewardSucessGold, loginRewardSucessItemGrade, loginRewardSucessFreeTicket})
    show(line, false);
  for (vel::GameObject* popUpLogin::*tick : kTicks) show(this->*tick, false);
}

// The caller has checked tm and passes 1, 2, 4 or 5; both tm and the day's row are dereferenced
// here without a test.
void popUpLogin::claimMoneyDay(int d) {
  const LoginRewards::Day& day = *LoginRewards::day(d);
  // Saving the claim first means that a stop before the payment loses the reward instead of
  // letting the day be claimed again.
  SaveSystem::saveRecord(LoginRewards::claimedThrough(d));
  show(popupLoginSuccess);
  const bool gold = day.reward == Reward::Gold;
  show(gold ? loginRewardSucessGold : loginRewardSucessGem);
  MapPopup::setText(gold ? textLoginSucessGetGold : textLoginSucessGetGem, day.text);
  payMoney(day);
  tm->loadGameInfoData();
  MapPopup::play(tm->getRewardAudio);
  enableLoginRewardDouble = true;
  // Read twice later: the checklist ticks up to this day, and RewardLoginDoubleReward() looks up
  // its row to know what to pay.
  tm->rewardLoginDayNumber = d;
  tm->popup = std::string(kSuccessShown);
}

void popUpLogin::claimTicketDay() {
  SaveSystem::saveRecord(LoginRewards::claimedThrough(7));
  show(popupLoginSuccess);
  show(loginRewardSucessFreeTicket);
  SaveSystem::ConsumeDataChanges(LoginRewards::day(7)->amount, 0, 0, 0, 0, 0, 0, 0, 0);
  MapPopup::play(tm->getRewardAudio);
  // A ticket day cannot be doubled, so the flag goes off and the video button below takes the
  // disabled picture.
  enableLoginRewardDouble = false;
  tm->rewardLoginDayNumber = 7;
  tm->popup = std::string(kSuccessShown);
  setSprite(buttonLoginRewardAds, tm->buttonDisable);
}

// itemId comes from the week set: its shield on day 3, its ball on day 6. The type badge is chosen
// by the day, not by the item.
void popUpLogin::claimItemDay(int d, int32_t itemId) {
  SaveSystem::saveRecord(LoginRewards::claimedThrough(d));
  show(popupLoginSuccess);
  show(loginRewardSucessItemGrade);
  if (itemMasterData) setSprite(loginRewardSucessItem, itemMasterData->getItemSprite(itemId, "icon"));
  setSprite(loginRewardSucessItemType, d == 3 ? tm->iconShield : tm->iconBall);
  // A failed grant is only logged; by now the day is saved as claimed and the panel is showing.
  if (vel::Status st = SaveSystem::grantItem(itemId); !st) vel::logError("login calendar: " + st.error().message);
  MapPopup::play(tm->getRewardAudio);
  enableLoginRewardDouble = false;
  tm->rewardLoginDayNumber = d;
  setSprite(buttonLoginRewardAds, tm->buttonDisable);
}

// seq must have a week set, because the lookup is dereferenced at once; the caller has just tested
// the same number.
void popUpLogin::showWeekSet(int32_t seq) {
  const LoginRewards::WeekSet& set = *LoginRewards::weekSet(seq);
  if (itemMasterData) {
    // The shield and the ball each appear twice, once on their day tile and once in the view of
    // the whole set.
    const std::pair<vel::GameObject*, int32_t> pieces[] = {{item3rd, set.shield}, {shieldView, set.shield},
                                                           {item6rd, set.ball},   {ballView, set.ball},
                                                           {soul1View, set.soul1}, {soul2View, set.soul2}};
    for (const auto& [view, item] : pieces) setSprite(view, itemMasterData->getItemSprite(item, "icon"));
    setSprite(armorView, itemMasterData->getSetArmorSprite(set.setKey));
  }
  MapPopup::setText(loginArmorSet, LocalizationData::getText(set.captionKey));
}

void popUpLogin::setLoginRewardChecklist() {
  const int last = tm ? tm->rewardLoginDayNumber : 0;
  // Keeps d - 1 inside kTicks and leaves the ticks hidden when no day is recorded. For day 4 the
  // loop shows entries 0 to 3.
  if (last < 1 || last > LoginRewards::kDays) return;
  for (int d = 1; d <= last; ++d) show(this->*kTicks[d - 1]);
}

void popUpLogin::closePopupLoginRewardList() { MapPopup::close(tm, &TouchControllerMenuStage::popupLoginRewardList); }

void popUpLogin::closePopupLoginRewardSuccess() {
  // The panel is hidden even without a controller, which only the register and the click need.
  show(popupLoginSuccess, false);
  if (!tm) return;
  tm->popup = "popupLoginRewardList";
  MapPopup::play(tm->audioClickButton);
}

void popUpLogin::watchAdsDoubleLoginReward() {
  if (!enableLoginRewardDouble || !tm) return;
  const PlayerData player = SaveSystem::LoadPlayer();
  // A local copy lets the second callback hold the controller itself and not this popup.
  TouchControllerMenuStage* map = tm;
  offerRewardedVideo({adMobEngine, adUnityEngine, adIron}, "DailyReward", player.isFreeAds,
                     [this] { RewardLoginDoubleReward(); },
                     [map] {
                       map->showWaitAds();
                       map->popup = "popupWaitAds";
                     });
}

void popUpLogin::RewardLoginDoubleReward() {
  // Once per claim: a later reward event of the same category would pay again.
  if (!enableLoginRewardDouble || !tm) return;
  const LoginRewards::Day* day = LoginRewards::day(tm->rewardLoginDayNumber);
  // A day with no doubled text pays nothing more, and the flag stays as it was.
  if (!day || day->doubledText.empty()) return;
  MapPopup::setText(day->reward == Reward::Gold ? textLoginSucessGetGold : textLoginSucessGetGem, day->doubledText);
  payMoney(*day);
  tm->loadGameInfoData();
  MapPopup::play(tm->getRewardAudio);
  enableLoginRewardDouble = false;
  setSprite(buttonLoginRewardAds, tm->buttonDisable);
}
