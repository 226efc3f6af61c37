#pragma once
// Our stand-in for the mediation SDK (behind AdIronSourceEngine): initialised with an
// application key and its ad units, it keeps rewarded videos available itself, loads
// an interstitial when asked and raises its sixteen events on the game's main thread.
#include <span>
#include <string>
#include <string_view>

namespace sdk {

enum class MediationAdUnit { RewardedVideo, Interstitial };

struct MediationPlacement {
  std::string placementName;
  std::string rewardName;
  int rewardAmount = 0;
};

struct MediationError {
  int code = 0;
  std::string description;
};

struct ImpressionData {
  std::string adNetwork;
};

class MediationListener {
 public:
  virtual ~MediationListener() = default;
  virtual void onRewardedVideoAdOpened() = 0;
  virtual void onRewardedVideoAdClosed() = 0;
  virtual void onRewardedVideoAvailabilityChanged(bool available) = 0;
  virtual void onRewardedVideoAdStarted() = 0;
  virtual void onRewardedVideoAdEnded() = 0;
  virtual void onRewardedVideoAdRewarded(const MediationPlacement& placement) = 0;
  virtual void onRewardedVideoAdShowFailed(const MediationError& error) = 0;
  virtual void onRewardedVideoAdClicked(const MediationPlacement& placement) = 0;
  virtual void onInterstitialAdReady() = 0;
  virtual void onInterstitialAdLoadFailed(const MediationError& error) = 0;
  virtual void onInterstitialAdShowSucceeded() = 0;
  virtual void onInterstitialAdShowFailed(const MediationError& error) = 0;
  virtual void onInterstitialAdClicked() = 0;
  virtual void onInterstitialAdOpened() = 0;
  virtual void onInterstitialAdClosed() = 0;
  virtual void onImpressionSuccess(const ImpressionData& impression) = 0;
};

class MediationNetwork {
 public:
  virtual ~MediationNetwork() = default;
  virtual void addListener(MediationListener* listener) = 0;
  virtual void removeListener(MediationListener* listener) = 0;
  virtual void init(std::string_view appKey, std::span<const MediationAdUnit> units) = 0;
  virtual void validateIntegration() = 0;
  virtual bool isRewardedVideoAvailable() const = 0;
  virtual void showRewardedVideo() = 0;
  virtual void loadInterstitial() = 0;
  // Shows the loaded interstitial; without one the show fails (an event says so).
  virtual void showInterstitial() = 0;
};

}  // namespace sdk
