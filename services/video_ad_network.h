#pragma once
// Our stand-in for the first ad network's SDK (behind AdMobEngine): one ad object per
// request, made for an ad-unit id, loaded with an ad request, shown once. The network
// raises every event of its ad objects on a thread of its own, never the game's.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace sdk {

struct AdRequest {};  // the game sends empty requests

struct Reward {
  double amount = 0;
  std::string type;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  std::function<void()> onAdLoaded;
  std::function<void(const std::string& message)> onAdFailedToLoad;
  std::function<void()> onAdOpening;
  std::function<void()> onAdClosed;
  std::function<void()> onAdLeavingApplication;

  virtual void loadAd(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
  // No event of this object is raised after it.
  virtual void destroy() = 0;
};

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  std::function<void()> onAdLoaded;
  std::function<void(const std::string& message)> onAdFailedToLoad;
  std::function<void()> onAdOpening;
  std::function<void(const std::string& message)> onAdFailedToShow;
  std::function<void(const Reward& reward)> onUserEarnedReward;
  std::function<void()> onAdClosed;

  virtual void loadAd(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
};

class VideoAdNetwork {
 public:
  virtual ~VideoAdNetwork() = default;
  virtual std::shared_ptr<InterstitialAd> createInterstitial(std::string_view adUnitId) = 0;
  virtual std::shared_ptr<RewardedAd> createRewardedAd(std::string_view adUnitId) = 0;
};

}  // namespace sdk
