#pragma once
// Our stand-in for the rewarded-video network's SDK (behind AdUnityEngine): initialised
// with a game id, it keeps its placements ready itself and tells its listeners, on the
// game's main thread, when a video starts and how it finished.
#include <string_view>

namespace sdk {

// How a video ended. A listener may also be told a value it does not know.
enum class ShowResult : int { Failed = 0, Skipped = 1, Finished = 2 };

class RewardedVideoListener {
 public:
  virtual ~RewardedVideoListener() = default;
  virtual void onAdsReady(std::string_view placementId) = 0;
  virtual void onAdsDidError(std::string_view message) = 0;
  virtual void onAdsDidStart(std::string_view placementId) = 0;
  virtual void onAdsDidFinish(std::string_view placementId, ShowResult result) = 0;
};

class RewardedVideoNetwork {
 public:
  virtual ~RewardedVideoNetwork() = default;
  virtual void addListener(RewardedVideoListener* listener) = 0;
  virtual void removeListener(RewardedVideoListener* listener) = 0;
  virtual void initialize(std::string_view gameId, bool testMode) = 0;
  virtual bool isReady(std::string_view placementId) const = 0;
  virtual void show(std::string_view placementId) = 0;
};

}  // namespace sdk
