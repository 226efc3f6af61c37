#pragma once
// The stand-in ad networks: one deterministic simulation, in game time, of the three
// networks behind the ad wrappers (1 AdMobEngine's, 2 AdUnityEngine's, 3 the mediation
// behind AdIronSourceEngine). Each network follows a mode, set from the command line
// or by a test:
//   watch  a video is ready, plays 1 s, pays and closes; an interstitial shows 1 s and closes
//   skip   a video is ready and closed early (0.5 s); an interstitial closes at once
//   fail   a video is ready and fails to show; no interstitial loads
//   none   no video is ready; no interstitial loads
//   ask    a video or interstitial is ready and asks the player (the overlay) what happens
// A test may also script the events of a network's next show. Network 1 raises its
// events on a worker thread that is started and joined inside the frame, so they reach
// the game's queue at a fixed frame; networks 2 and 3 raise theirs on the main thread.
// Events fall due at the end of a frame (loads complete at the end of the frame that
// asked for them).
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "services/mediation_network.h"
#include "services/rewarded_video_network.h"
#include "services/video_ad_network.h"

namespace vel {
class Engine;
}

namespace sdk {

enum class AdMode { Watch, Skip, Fail, None, Ask };
std::optional<AdMode> parseAdMode(std::string_view text);
std::string_view toString(AdMode mode);

// What a network reports about a show (each network raises those it has: Rewarded is
// network 1's earned reward and network 3's rewarded event, Finished, Skipped, Failed
// and OtherResult are network 2's finish results). Loaded and LoadFailed end a load.
enum class AdEvent {
  Opened, Started, Ended, Rewarded, Closed, ShowFailed, LeftApplication,
  Finished, Skipped, Failed, OtherResult, ShowSucceeded, Clicked, Loaded, LoadFailed,
};

// One event, `at` seconds after the show.
struct AdStep {
  double at = 0;
  AdEvent event = AdEvent::Closed;
};

class AdSimulation {
 public:
  static constexpr int kNetworks = 3;

  explicit AdSimulation(vel::Engine& engine);
  ~AdSimulation();
  AdSimulation(const AdSimulation&) = delete;
  AdSimulation& operator=(const AdSimulation&) = delete;

  // Networks are numbered 1..3. Readiness follows the mode at the moment of a load
  // (network 1, and every interstitial) or of a readiness check (videos of 2 and 3).
  void setMode(int network, AdMode mode);
  void setModes(const std::array<AdMode, kNetworks>& modes);
  AdMode mode(int network) const;

  // The next video (interstitial) that the network shows raises exactly these events,
  // whatever its mode; an empty list makes a show that never reports anything.
  void scriptNextVideo(int network, std::vector<AdStep> steps);
  void scriptNextInterstitial(int network, std::vector<AdStep> steps);

  // The show waiting for the player's choice in mode ask, oldest first.
  struct Question {
    int network = 0;
    bool interstitial = false;
  };
  std::optional<Question> question() const;
  // Watch (true) or skip the video; an interstitial closes either way.
  void answer(bool watch);
  // Called whenever a question opens (the overlay shows it).
  void setQuestionHook(std::function<void()> hook);

  struct Counts {
    int videoLoads = 0, interstitialLoads = 0;  // load requests
    int videoShows = 0, interstitialShows = 0;  // shows begun
    int eventsRaised = 0;
  };
  const Counts& counts(int network) const;
  // How networks 2 and 3 were initialised (the game id or application key, test mode).
  struct Start {
    int times = 0;
    std::string id;
    bool testMode = false;
  };
  const Start& start(int network) const;
  // The thread on which the network raised its latest event.
  std::thread::id lastEventThread(int network) const;

  VideoAdNetwork& videoAds();
  RewardedVideoNetwork& rewardedVideos();
  MediationNetwork& mediation();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// The current engine's simulation.
AdSimulation& adSimulation();

}  // namespace sdk
