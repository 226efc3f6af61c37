#pragma once
// The login calendar: seven day tiles with a tick on each claimed day, the armour set
// of the login week set, and a success panel with what the day just claimed gave. The
// world map makes it on arrival from the title when a day is claimable; it claims that
// day at its start (the calendar is saved before the reward is paid) and has no claim
// button. A gold or gem day can be doubled once by a rewarded video ("DailyReward").
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/canvas.h"
#include "services/ad_iron_source_engine.h"
#include "services/ad_mob_engine.h"
#include "services/ad_unity_engine.h"
#include "worldmap/popup_forwards.h"

class ItemMasterData;
class TouchControllerMenuStage;

class popUpLogin : public vel::Behaviour, public LoginPopupForward {
 public:
  TouchControllerMenuStage* tm = nullptr;  // found at start, with the wrappers and the sprite source
  vel::ComponentRef<AdMobEngine> adMobEngine;
  vel::ComponentRef<AdUnityEngine> adUnityEngine;
  vel::ComponentRef<AdIronSourceEngine> adIron;
  ItemMasterData* itemMasterData = nullptr;
  // Set on the template, in this order.
  vel::GameObject* popupLoginSuccess = nullptr;  // the success panel
  vel::GameObject* checklistLogin1 = nullptr;    // the day tiles' ticks
  vel::GameObject* checklistLogin2 = nullptr;
  vel::GameObject* checklistLogin3 = nullptr;
  vel::GameObject* checklistLogin4 = nullptr;
  vel::GameObject* checklistLogin5 = nullptr;
  vel::GameObject* checklistLogin6 = nullptr;
  vel::GameObject* checklistLogin7 = nullptr;
  vel::GameObject* item3rd = nullptr;  // the pictures of the day-3 and day-6 tiles
  vel::GameObject* item6rd = nullptr;
  vel::GameObject* armorView = nullptr;  // the week set: the hero's body and the four pieces
  vel::GameObject* shieldView = nullptr;
  vel::GameObject* ballView = nullptr;
  vel::GameObject* soul1View = nullptr;
  vel::GameObject* soul2View = nullptr;
  vel::Text* loginArmorSet = nullptr;            // the set's caption
  vel::GameObject* loginRewardSucessGem = nullptr;   // the success panel's lines
  vel::GameObject* loginRewardSucessGold = nullptr;
  vel::GameObject* loginRewardSucessItemGrade = nullptr;  // the item line (its grade frame)
  vel::GameObject* loginRewardSucessItemType = nullptr;   // its type badge
  vel::GameObject* loginRewardSucessItem = nullptr;       // its picture
  vel::GameObject* loginRewardSucessFreeTicket = nullptr;
  vel::GameObject* buttonLoginRewardAds = nullptr;  // the video button that doubles a money day
  vel::Text* textLoginSucessGetGem = nullptr;
  vel::Text* textLoginSucessGetGold = nullptr;
  bool enableLoginRewardDouble = false;  // the day just claimed may still be doubled

  // At creation: the controller, the wrappers, the sprite source, then setAndShowLoginReward.
  void start() override;
  // Claims the claimable day, shows what it gave and the week set, ticks the days.
  void setAndShowLoginReward();
  // Hides the four lines of the success panel and the seven ticks.
  void hideSuccessLoginReward();
  // Ticks days 1 up to the day claimed.
  void setLoginRewardChecklist();
  // The close button: hides the calendar, register "no", click.
  void closePopupLoginRewardList();
  // The success panel's OK (and the back key on it): hides it, register "popupLoginRewardList", click.
  void closePopupLoginRewardSuccess() override;
  // The video button: while the day may be doubled, the waterfall for "DailyReward"
  // (at once with no-ads), else the ads-not-ready popup.
  void watchAdsDoubleLoginReward();
  // Pays the claimed money day once more and shows its doubled line; only once per claim.
  void RewardLoginDoubleReward() override;

 private:
  void claimMoneyDay(int day);
  void claimTicketDay();
  void claimItemDay(int day, int32_t itemId);
  void showWeekSet(int32_t seq);
};
