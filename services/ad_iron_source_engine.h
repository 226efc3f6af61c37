#pragma once
// The wrapper of the mediation network: rewarded videos and interstitials. It lives
// across scene loads (one instance; a later copy destroys itself). A video pays on its
// rewarded event or on its close, whichever comes first: once-flags per category,
// cleared when the next video opens, keep the other from paying again.
#include <string>

#include "engine/core/component.h"
#include "services/ad_reward_table.h"
#include "services/mediation_network.h"

class AdIronSourceEngine : public vel::Behaviour, public AdGrantTargets, public sdk::MediationListener {
 public:
  AdIronSourceEngine();  // the application key comes from the settings

  // The live instance, or null.
  static AdIronSourceEngine* instance();

  std::string whereCategory;
  bool isReward = false;       // "BattleReward"
  bool isRevive = false;       // "BattleRevive"
  bool chestNormal = false;    // "ChestNormal"
  bool chestGem = false;       // "ChestGem"
  bool reDraw = false;         // "RedrawCard"
  bool reRandom = false;       // "RerandomItem"
  bool battleDungeon = false;  // the seven dungeon categories
  bool isNext = false;         // "FreeNextStage"
  bool isRetry = false;        // "FreeRetryStage"
  bool isDaily = false;        // "DailyReward"

  // True when a rewarded video was available and has begun to show. While one is on
  // screen a second request shows nothing and returns false.
  bool showRewardVideo();
  // Asks the network to show its interstitial (no readiness test: a missing one ends
  // in the show-failed event, which leaves the battle all the same).
  void showInterstitial();
  void loadInterstitial();
  bool videoOnScreen() const { return videoOnScreen_; }
  bool& onceFlag(AdOnceFlag flag);

  const vel::MethodRegistry& methods() const override;
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void onDestroy() override;

  void onRewardedVideoAdOpened() override;
  void onRewardedVideoAdClosed() override;
  void onRewardedVideoAvailabilityChanged(bool available) override;
  void onRewardedVideoAdStarted() override;
  void onRewardedVideoAdEnded() override;
  void onRewardedVideoAdRewarded(const sdk::MediationPlacement& placement) override;
  void onRewardedVideoAdShowFailed(const sdk::MediationError& error) override;
  void onRewardedVideoAdClicked(const sdk::MediationPlacement& placement) override;
  void onInterstitialAdReady() override;
  void onInterstitialAdLoadFailed(const sdk::MediationError& error) override;
  void onInterstitialAdShowSucceeded() override;
  void onInterstitialAdShowFailed(const sdk::MediationError& error) override;
  void onInterstitialAdClicked() override;
  void onInterstitialAdOpened() override;
  void onInterstitialAdClosed() override;
  void onImpressionSuccess(const sdk::ImpressionData& impression) override;

 private:
  void clearOnceFlags();
  // The rewarded and the closed handler: pays the video on screen once.
  void payOnce(bool fromRewardedEvent);
  void subscribe(bool on);

  std::string appKey_;  // never logged
  bool subscribed_ = false;
  bool videoOnScreen_ = false;
  bool rewardPending_ = false;
};
