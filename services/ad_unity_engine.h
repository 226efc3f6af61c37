#pragma once
// The wrapper of the rewarded-video network. Each scene that offers videos holds its
// own (placeAdUnityEngine), so a video is answered to the screen that asked for it. It
// stops the screen's music while a video plays and restarts it as the AdRewardTable
// says. Its network reports on the main thread.
#include <string>

#include "engine/core/component.h"
#include "services/ad_reward_table.h"
#include "services/rewarded_video_network.h"

class AdUnityEngine : public vel::Behaviour, public AdGrantTargets, public sdk::RewardedVideoListener {
 public:
  AdUnityEngine();  // the game ids and the placement come from the settings

  std::string playStoreID;  // game ids (never logged)
  std::string appStoreID;
  std::string rewardedVideoAd;  // the rewarded placement
  bool isTargetPlayStore = false;  // set in the scene: which game id
  bool isTestAd = false;
  std::string whereCategory;

  // True when the rewarded placement was ready and has begun to show. While a video
  // is on screen a second request shows nothing and returns false.
  bool ShowVideoRewardAd();
  bool videoOnScreen() const { return videoOnScreen_; }

  void start() override;
  void onDestroy() override;

  void onAdsReady(std::string_view placementId) override;
  void onAdsDidError(std::string_view message) override;
  void onAdsDidStart(std::string_view placementId) override;
  void onAdsDidFinish(std::string_view placementId, sdk::ShowResult result) override;

 private:
  void grant(const AdRewardRow& row);
  bool listening_ = false;
  bool videoOnScreen_ = false;
  bool rewardPending_ = false;
};
