#pragma once
// The wrapper of the first ad network: rewarded videos and interstitials. It lives
// across scene loads (one instance; a later copy destroys itself). Its network raises
// events on a thread of its own; each event is handed to the main thread through the
// engine's queue and handled there in order, in the next frame.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "services/ad_reward_table.h"
#include "services/video_ad_network.h"

class AdMobEngine : public vel::Behaviour, public AdGrantTargets {
 public:
  AdMobEngine();  // the ad-unit ids come from the settings

  // The live instance, or null.
  static AdMobEngine* instance();

  // Ad-unit ids (never logged).
  std::string Interstititial_AD_ID;
  std::string Video_AD_ID;
  std::shared_ptr<sdk::InterstitialAd> interstitial;
  std::shared_ptr<sdk::RewardedAd> rewardedAd;
  std::string whereCategory;

  // True when a rewarded ad was loaded and has begun to show. While one is on screen
  // a second request shows nothing and returns false.
  bool ShowVideoRewardAd();
  // True when an interstitial was loaded and is now shown.
  bool ShowInterstitialAd();
  bool videoOnScreen() const { return videoOnScreen_; }

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  enum class Kind {
    InterstitialLoaded, InterstitialFailedToLoad, InterstitialOpening, InterstitialClosed, InterstitialLeftApp,
    RewardedLoaded, RewardedFailedToLoad, RewardedOpening, RewardedFailedToShow, RewardedEarned, RewardedClosed,
  };
  struct NetworkEvent {
    Kind kind;
    std::uint64_t adGeneration;  // which ad object raised it
    std::string message;
    sdk::Reward reward;
  };
  void RequestInterstitial();
  void RequestRewardedAd();
  // Makes the handler that hands one kind of event to the main thread.
  std::function<void(NetworkEvent)> relay() const;
  void handle(const NetworkEvent& e);
  void handleInterstitial(const NetworkEvent& e);
  void handleRewarded(const NetworkEvent& e);

  std::uint64_t interstitialGeneration_ = 0;
  std::uint64_t rewardedGeneration_ = 0;
  bool videoOnScreen_ = false;
  bool rewardPending_ = false;  // the video on screen has not paid yet
};
