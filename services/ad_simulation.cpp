/*
 * Stands in for three ad networks: loads and shows queue events, and a frame hook raises them
 * later. The network and ad classes turn each call into entries in Impl's pending list. What a
 * show plays comes from a one-time script, from the network's mode or, in mode ask, from a
 * question that answer completes. tick takes the entries that are due and passes them to network
 * 1's handlers on a short-lived thread, and to the listeners of networks 2 and 3 on its own
 * thread. The state they share sits in Impl, which the network objects hold by reference.
 */
#include "services/ad_simulation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>

#include "engine/base/event_log.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"

namespace sdk {

// Compares with toString, so each spelling is written once. The match is exact and case-sensitive,
// and a new mode must be added to this list to be parsed.
std::optional<AdMode> parseAdMode(std::string_view text) {
  for (AdMode m : {AdMode::Watch, AdMode::Skip, AdMode::Fail, AdMode::None, AdMode::Ask})
    if (toString(m) == text) return m;
  return std::nullopt;
}

std::string_view toString(AdMode mode) {
  switch (mode) {
    case AdMode::Watch: return "watch";
    case AdMode::Skip: return "skip";
    case AdMode::Fail: return "fail";
    case AdMode::None: return "none";
    case AdMode::Ask: return "ask";
  }
  return "";
}

namespace {

using Steps = std::vector<AdStep>;
using E = AdEvent;

// The events of a show in a mode (ask: those before the player's choice).
Steps videoSteps(int network, AdMode mode) {
  // Times are seconds from the start of the show, not from the step before. A watched video of
  // network 1 opens at 0, then pays and closes at 1; events with equal times keep the order listed
  // here, so the reward comes before the close.
  switch (mode) {
    case AdMode::Watch:
      if (network == 1) return {{0, E::Opened}, {1, E::Rewarded}, {1, E::Closed}};
      if (network == 2) return {{0, E::Started}, {1, E::Finished}};
      return {{0, E::Opened}, {0, E::Started}, {1, E::Ended}, {1, E::Rewarded}, {1, E::Closed}};
    case AdMode::Skip:
      if (network == 1) return {{0, E::Opened}, {0.5, E::Closed}};
      if (network == 2) return {{0, E::Started}, {0.5, E::Skipped}};
      return {{0, E::Opened}, {0, E::Started}, {0.5, E::Closed}};
    case AdMode::Fail:
      return {{0, network == 2 ? E::Failed : E::ShowFailed}};
    case AdMode::Ask:
      if (network == 1) return {{0, E::Opened}};
      if (network == 2) return {{0, E::Started}};
      return {{0, E::Opened}, {0, E::Started}};
    case AdMode::None: break;
  }
  return {};
}

// Continues where the ask steps of videoSteps stopped. For network 3, Opened and Started followed
// by Ended, Rewarded and Closed give the same sequence as mode watch. The times are 0 because the
// wait was the player's own.
Steps videoAnswer(int network, bool watch) {
  if (watch) {
    if (network == 1) return {{0, E::Rewarded}, {0, E::Closed}};
    if (network == 2) return {{0, E::Finished}};
    return {{0, E::Ended}, {0, E::Rewarded}, {0, E::Closed}};
  }
  return {{0, network == 2 ? E::Skipped : E::Closed}};
}

Steps interstitialSteps(int network, AdMode mode) {
  const Steps opened = network == 1 ? Steps{{0, E::Opened}} : Steps{{0, E::Opened}, {0, E::ShowSucceeded}};
  Steps out = opened;
  if (mode == AdMode::Watch) out.push_back({1, E::Closed});
  if (mode == AdMode::Skip) out.push_back({0, E::Closed});
  return out;  // ask: the close comes with the answer
}

// In mode fail a video still loads and fails when shown, whereas an interstitial already fails to
// load.
bool loads(AdMode mode, bool interstitial) {
  return interstitial ? mode != AdMode::None && mode != AdMode::Fail : mode != AdMode::None;
}

class SimRewardedAd;
class SimInterstitialAd;

// A network's listeners. A listener removed while the others are called is not called.
template <class L>
class Listeners {
 public:
  void add(L* l) {
    // A listener added twice is kept once, so it gets each event once.
    if (!has(l)) list_.push_back(l);
  }
  void remove(L* l) { list_.erase(std::remove(list_.begin(), list_.end(), l), list_.end()); }
  template <class F>
  void each(F&& f) const {
    // Walks a copy so that a listener may add or remove listeners during its call. One added
    // meanwhile is first called for the next event.
    const auto copy = list_;
    for (L* l : copy)
      if (has(l)) f(*l);
  }

 private:
  bool has(L* l) const { return std::find(list_.begin(), list_.end(), l) != list_.end(); }
  std::vector<L*> list_;
};

}  // namespace

struct AdSimulation::Impl {
  struct Pending {
    // The event is raised by the first tick whose frame count has reached this number.
    std::uint64_t frame;
    // Grows with each entry scheduled and settles the order of events due in the same frame.
    std::uint64_t seq;
    int network;
    bool interstitial;
    AdEvent event;
    // Weak, so a waiting event does not keep an ad alive; if its owner has dropped the ad, the
    // event is skipped. Entries of networks 2 and 3 leave both pointers empty.
    std::weak_ptr<SimRewardedAd> rewarded;  // network 1
    std::weak_ptr<SimInterstitialAd> interstitialAd;
  };
  // Keeps the ad object beside the public question, so the answer reaches the ad that asked even
  // if a newer one has been created since.
  struct OpenQuestion {
    Question q;
    std::weak_ptr<SimRewardedAd> rewarded;
    std::weak_ptr<SimInterstitialAd> interstitialAd;
  };

  explicit Impl(vel::Engine& e);

  void schedule(int network, bool interstitial, const Steps& steps, std::weak_ptr<SimRewardedAd> r = {},
                std::weak_ptr<SimInterstitialAd> i = {});
  void scheduleLoad(int network, bool interstitial, bool ok, std::weak_ptr<SimRewardedAd> r = {},
                    std::weak_ptr<SimInterstitialAd> i = {});
  // The steps of a show begun now: a script, the mode's, or a question.
  Steps beginShow(int network, bool interstitial, std::weak_ptr<SimRewardedAd> r = {},
                  std::weak_ptr<SimInterstitialAd> i = {});
  // A video of network 2 or 3: shown when ready, else it fails with that event.
  void showVideo(int network, bool ready, bool& showing, AdEvent failure);
  void tick();
  void raiseNetworkOne(const std::vector<Pending>& due);
  void raiseNetworkTwo(const Pending& p);
  void raiseNetworkThree(const Pending& p);

  vel::Engine& engine;
  int hook = -1;
  std::array<AdMode, kNetworks> modes{AdMode::Watch, AdMode::Watch, AdMode::Watch};
  // One slot per network and kind, used up by the next show. An empty optional means the mode
  // decides.
  std::array<std::optional<Steps>, kNetworks> videoScripts, interstitialScripts;
  std::array<Counts, kNetworks> counts{};
  std::array<Start, kNetworks> starts{};
  std::array<std::thread::id, kNetworks> threads{};
  // Oldest first: the front one is what question returns and answer settles, and the others wait
  // behind it.
  std::deque<OpenQuestion> questions;
  std::function<void()> questionHook;
  std::vector<Pending> pending;
  std::uint64_t nextSeq = 0;

  std::unique_ptr<VideoAdNetwork> one;
  std::unique_ptr<RewardedVideoNetwork> two;
  std::unique_ptr<MediationNetwork> three;

  // Network 2's and 3's state.
  bool twoInitialized = false, twoShowing = false;
  Listeners<RewardedVideoListener> twoListeners;
  bool threeInitialized = false, threeShowing = false, threeInterstitialLoaded = false;
  Listeners<MediationListener> threeListeners;
};

namespace {

// loaded is set when the load event is raised, not in loadAd. showing goes up here and comes down
// in raiseNetworkOne, on the close or on a failed show.
class SimRewardedAd : public RewardedAd, public std::enable_shared_from_this<SimRewardedAd> {
 public:
  explicit SimRewardedAd(AdSimulation::Impl& sim) : sim_(sim) {}
  void loadAd(const AdRequest&) override {
    ++sim_.counts[0].videoLoads;
    sim_.scheduleLoad(1, false, loads(sim_.modes[0], false), weak_from_this());
  }
  bool isLoaded() const override { return loaded && !showing; }
  void show() override {
    if (!isLoaded()) {
      sim_.schedule(1, false, {{0, AdEvent::ShowFailed}}, weak_from_this());
      return;
    }
    // Set before beginShow, which may run the question hook: code called from there must already
    // find the ad taken.
    showing = true;
    ++sim_.counts[0].videoShows;
    sim_.schedule(1, false, sim_.beginShow(1, false, weak_from_this()), weak_from_this());
  }
  bool loaded = false, showing = false;

 private:
  AdSimulation::Impl& sim_;
};

// One object gives one show, since nothing sets shown back to false; the next interstitial needs a
// new object.
class SimInterstitialAd : public InterstitialAd, public std::enable_shared_from_this<SimInterstitialAd> {
 public:
  explicit SimInterstitialAd(AdSimulation::Impl& sim) : sim_(sim) {}
  void loadAd(const AdRequest&) override {
    ++sim_.counts[0].interstitialLoads;
    sim_.scheduleLoad(1, true, loads(sim_.modes[0], true), {}, weak_from_this());
  }
  bool isLoaded() const override { return loaded && !shown && !destroyed; }
  void show() override {
    // Unlike a rewarded ad, an interstitial that isn't loaded raises no event here, so the caller
    // has to test isLoaded first.
    if (!isLoaded()) return;
    shown = true;
    ++sim_.counts[0].interstitialShows;
    sim_.schedule(1, true, sim_.beginShow(1, true, {}, weak_from_this()), {}, weak_from_this());
  }
  // Also silences events already queued, because raiseNetworkOne skips a destroyed ad.
  void destroy() override { destroyed = true; }
  bool loaded = false, shown = false, destroyed = false;

 private:
  AdSimulation::Impl& sim_;
};

class SimVideoAdNetwork : public VideoAdNetwork {
 public:
  explicit SimVideoAdNetwork(AdSimulation::Impl& sim) : sim_(sim) {}
  std::shared_ptr<InterstitialAd> createInterstitial(std::string_view) override {
    return std::make_shared<SimInterstitialAd>(sim_);
  }
  std::shared_ptr<RewardedAd> createRewardedAd(std::string_view) override {
    return std::make_shared<SimRewardedAd>(sim_);
  }

 private:
  AdSimulation::Impl& sim_;
};

class SimRewardedVideoNetwork : public RewardedVideoNetwork {
 public:
  explicit SimRewardedVideoNetwork(AdSimulation::Impl& sim) : sim_(sim) {}
  void addListener(RewardedVideoListener* l) override { sim_.twoListeners.add(l); }
  void removeListener(RewardedVideoListener* l) override { sim_.twoListeners.remove(l); }
  void initialize(std::string_view gameId, bool testMode) override {
    sim_.twoInitialized = true;
    sim_.starts[1] = {sim_.starts[1].times + 1, std::string(gameId), testMode};
  }
  // This network has no load step: it is ready from initialize on, unless a video is showing or
  // the mode is none. Mode fail still counts as ready, and the failure comes from the show.
  bool isReady(std::string_view) const override {
    return sim_.twoInitialized && !sim_.twoShowing && sim_.modes[1] != AdMode::None;
  }
  void show(std::string_view placementId) override {
    sim_.showVideo(2, isReady(placementId), sim_.twoShowing, AdEvent::Failed);
  }

 private:
  AdSimulation::Impl& sim_;
};

class SimMediationNetwork : public MediationNetwork {
 public:
  explicit SimMediationNetwork(AdSimulation::Impl& sim) : sim_(sim) {}
  void addListener(MediationListener* l) override { sim_.threeListeners.add(l); }
  void removeListener(MediationListener* l) override { sim_.threeListeners.remove(l); }
  void init(std::string_view appKey, std::span<const MediationAdUnit>) override {
    sim_.threeInitialized = true;
    // The new record is built from the old count before it replaces it, so times adds up over
    // repeated calls while the key is the latest one. The false stands for the test mode, which
    // init does not take.
    sim_.starts[2] = {sim_.starts[2].times + 1, std::string(appKey), false};
  }
  void validateIntegration() override { vel::logDebug("mediation: integration check (nothing to check here)"); }
  bool isRewardedVideoAvailable() const override {
    return sim_.threeInitialized && !sim_.threeShowing && sim_.modes[2] != AdMode::None;
  }
  void showRewardedVideo() override {
    sim_.showVideo(3, isRewardedVideoAvailable(), sim_.threeShowing, AdEvent::ShowFailed);
  }
  void loadInterstitial() override {
    ++sim_.counts[2].interstitialLoads;
    // Success is settled when the load is requested; changing the mode before the event is raised
    // does not alter it. A load before init fails.
    sim_.scheduleLoad(3, true, sim_.threeInitialized && loads(sim_.modes[2], true));
  }
  void showInterstitial() override {
    if (!sim_.threeInterstitialLoaded) {
      sim_.schedule(3, true, {{0, AdEvent::ShowFailed}});
      return;
    }
    sim_.threeInterstitialLoaded = false;  // one load, one show
    ++sim_.counts[2].interstitialShows;
    sim_.schedule(3, true, sim_.beginShow(3, true));
  }

 private:
  AdSimulation::Impl& sim_;
};

}  // namespace

// The three networks receive *this while Impl is still being built, and the listener lists are
// constructed after them. Their constructors may therefore do no more than store the reference.
AdSimulation::Impl::Impl(vel::Engine& e)
    : engine(e),
      one(std::make_unique<SimVideoAdNetwork>(*this)),
      two(std::make_unique<SimRewardedVideoNetwork>(*this)),
      three(std::make_unique<SimMediationNetwork>(*this)) {}

void AdSimulation::Impl::schedule(int network, bool interstitial, const Steps& steps, std::weak_ptr<SimRewardedAd> r,
                                  std::weak_ptr<SimInterstitialAd> i) {
  for (const AdStep& s : steps) {
    // Turns seconds into whole frames, rounded to the nearest, with negative times counted as 0.
    // At a rate of 60, for example, 0.5 would become 30 frames.
    const auto frames = static_cast<std::uint64_t>(std::llround(std::max(0.0, s.at) * vel::Engine::kFramesPerSecond));
    pending.push_back(Pending{engine.frameCount() + frames, nextSeq++, network, interstitial, s.event, r, i});
  }
}

// A load is never reported from inside loadAd or loadInterstitial; its event waits in the list for
// a tick, due at the current frame count.
void AdSimulation::Impl::scheduleLoad(int network, bool interstitial, bool ok, std::weak_ptr<SimRewardedAd> r,
                                      std::weak_ptr<SimInterstitialAd> i) {
  vel::logEvent("adShow", {network, interstitial});
  pending.push_back(
      Pending{engine.frameCount(), nextSeq++, network, interstitial, ok ? AdEvent::Loaded : AdEvent::LoadFailed, r, i});
}

// A script takes precedence over the mode, so a scripted show in mode ask raises no question. The
// caller must schedule the returned steps itself.
Steps AdSimulation::Impl::beginShow(int network, bool interstitial, std::weak_ptr<SimRewardedAd> r,
                                    std::weak_ptr<SimInterstitialAd> i) {
  auto& script = (interstitial ? interstitialScripts : videoScripts)[static_cast<std::size_t>(network - 1)];
  if (script) {
    Steps s = std::move(*script);
    // Moving the steps out leaves the optional engaged, so without the reset the next show would
    // find a script again.
    script.reset();
    return s;
  }
  const AdMode m = modes[static_cast<std::size_t>(network - 1)];
  if (m == AdMode::Ask) {
    questions.push_back(OpenQuestion{Question{network, interstitial}, r, i});
    // Runs before the caller has scheduled the opening steps. The hook should show the question
    // and leave the answer for later: an answer given inside it would get lower sequence numbers
    // and its events would come before Opened.
    if (questionHook) questionHook();
  }
  return interstitial ? interstitialSteps(network, m) : videoSteps(network, m);
}

// ready is a value taken before the call, while showing refers to the network's own flag and is
// set here before beginShow can run the question hook. Shows that fail at once are not counted.
void AdSimulation::Impl::showVideo(int network, bool ready, bool& showing, AdEvent failure) {
  if (!ready) {
    schedule(network, false, {{0, failure}});
    return;
  }
  showing = true;
  ++counts[static_cast<std::size_t>(network - 1)].videoShows;
  schedule(network, false, beginShow(network, false));
}

void AdSimulation::Impl::tick() {
  const std::uint64_t now = engine.frameCount();
  std::vector<Pending> due;
  for (const Pending& p : pending)
    if (p.frame <= now) due.push_back(p);
  if (due.empty()) return;
  // Due entries leave the list before any handler runs, because handlers may load or show again
  // and so add to pending. What they add waits for a later tick, even with a delay of 0.
  pending.erase(std::remove_if(pending.begin(), pending.end(), [&](const Pending& p) { return p.frame <= now; }),
                pending.end());
  // Earlier frames come first, then the lower sequence number: frame 10 with seq 7 goes before
  // frame 11 with seq 3.
  std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.frame != b.frame ? a.frame < b.frame : a.seq < b.seq;
  });
  std::vector<Pending> first;
  for (const Pending& p : due)
    if (p.network == 1) first.push_back(p);
  // Network 1's due events go out together, ahead of those of networks 2 and 3, so that one thread
  // serves the whole batch. Order by frame and sequence holds within network 1 and across the
  // other two.
  if (!first.empty()) raiseNetworkOne(first);
  for (const Pending& p : due) {
    if (p.network == 2) raiseNetworkTwo(p);
    if (p.network == 3) raiseNetworkThree(p);
  }
}

namespace {
// The end of a load of either kind of network 1 ad: its state now, its event queued.
template <class Ad>
bool loadOutcome(const std::shared_ptr<Ad>& ad, AdEvent event, std::vector<std::function<void()>>& calls) {
  // False tells the caller that this is no load event and that its own switch must handle it. The
  // queued calls hold the ad by shared_ptr, which keeps it alive until they have run.
  if (event != AdEvent::Loaded && event != AdEvent::LoadFailed) return false;
  ad->loaded = event == AdEvent::Loaded;
  if (ad->loaded)
    calls.push_back([ad] { if (ad->onAdLoaded) ad->onAdLoaded(); });
  else
    calls.push_back([ad] { if (ad->onAdFailedToLoad) ad->onAdFailedToLoad("No fill"); });
  return true;
}
}  // namespace

void AdSimulation::Impl::raiseNetworkOne(const std::vector<Pending>& due) {
  // The state changes here, on the main thread; the handlers run on the network's thread.
  std::vector<std::function<void()>> calls;
  // The whole batch changes state before the first handler runs. When Rewarded and Closed are due
  // together, loaded and showing are already false by the time onUserEarnedReward is called.
  for (const Pending& p : due) {
    if (p.interstitial) {
      auto ad = p.interstitialAd.lock();
      if (!ad || ad->destroyed) continue;
      if (loadOutcome(ad, p.event, calls)) continue;
      switch (p.event) {
        case AdEvent::Opened: calls.push_back([ad] { if (ad->onAdOpening) ad->onAdOpening(); }); break;
        case AdEvent::Closed: calls.push_back([ad] { if (ad->onAdClosed) ad->onAdClosed(); }); break;
        case AdEvent::LeftApplication:
          calls.push_back([ad] { if (ad->onAdLeavingApplication) ad->onAdLeavingApplication(); });
          break;
        default: break;
      }
      continue;
    }
    auto ad = p.rewarded.lock();
    if (!ad) continue;
    if (loadOutcome(ad, p.event, calls)) continue;
    switch (p.event) {
      case AdEvent::Opened: calls.push_back([ad] { if (ad->onAdOpening) ad->onAdOpening(); }); break;
      case AdEvent::Rewarded:
        calls.push_back([ad] { if (ad->onUserEarnedReward) ad->onUserEarnedReward(Reward{1, "Reward"}); });
        break;
      case AdEvent::Closed:
        ad->loaded = false;  // a rewarded ad shows once
        ad->showing = false;
        calls.push_back([ad] { if (ad->onAdClosed) ad->onAdClosed(); });
        break;
      case AdEvent::ShowFailed:
        ad->showing = false;  // still loaded: the next show tries it again
        calls.push_back([ad] { if (ad->onAdFailedToShow) ad->onAdFailedToShow("The ad could not be shown"); });
        break;
      default: break;
    }
  }
  if (calls.empty()) return;
  counts[0].eventsRaised += static_cast<int>(calls.size());
  // The join makes the main thread wait, so handlers don't run beside it and the locals captured
  // by reference outlive the worker. Handlers must not throw: an exception leaving a std::thread's
  // function ends the program.
  std::thread worker([&] {
    threads[0] = std::this_thread::get_id();
    for (auto& c : calls) c();
  });
  worker.join();
}

void AdSimulation::Impl::raiseNetworkTwo(const Pending& p) {
  // Events carry this name whatever placementId was given to show.
  constexpr std::string_view placement = "Rewarded_Android";
  std::function<void(RewardedVideoListener&)> call;
  switch (p.event) {
    case AdEvent::Started: call = [&](RewardedVideoListener& l) { l.onAdsDidStart(placement); }; break;
    case AdEvent::Finished:
    case AdEvent::Skipped:
    case AdEvent::Failed:
    case AdEvent::OtherResult: {
      // Cleared before the listeners are called, so isReady can be true again inside
      // onAdsDidFinish and a listener may start the next video there.
      twoShowing = false;
      const ShowResult r = p.event == AdEvent::Finished  ? ShowResult::Finished
                           : p.event == AdEvent::Skipped ? ShowResult::Skipped
                           : p.event == AdEvent::Failed  ? ShowResult::Failed
                                                         : static_cast<ShowResult>(7);
      // r is captured by value because it ends with this block, while call runs after the switch;
      // placement lasts until the function returns.
      call = [&, r](RewardedVideoListener& l) { l.onAdsDidFinish(placement, r); };
      break;
    }
    // An event this network doesn't know, such as Rewarded from a script, is dropped without being
    // counted.
    default: return;
  }
  ++counts[1].eventsRaised;
  threads[1] = std::this_thread::get_id();
  twoListeners.each(
      [&](RewardedVideoListener& l) { engine.guarded("rewarded-video network event", [&] { call(l); }); });
}

void AdSimulation::Impl::raiseNetworkThree(const Pending& p) {
  // Static, because the lambdas below use it without capturing it.
  static const MediationPlacement kPlacement{"DefaultRewardedVideo", "Virtual Item", 1};
  std::function<void(MediationListener&)> call;
  // Load events are treated ahead of the split into interstitial and video; they set the flag that
  // showInterstitial tests and uses up.
  if (p.event == AdEvent::Loaded) {
    threeInterstitialLoaded = true;
    call = [](MediationListener& l) { l.onInterstitialAdReady(); };
  } else if (p.event == AdEvent::LoadFailed) {
    threeInterstitialLoaded = false;
    call = [](MediationListener& l) { l.onInterstitialAdLoadFailed({509, "No fill"}); };
  } else if (p.interstitial) {
    switch (p.event) {
      case AdEvent::Opened: call = [](MediationListener& l) { l.onInterstitialAdOpened(); }; break;
      case AdEvent::ShowSucceeded: call = [](MediationListener& l) { l.onInterstitialAdShowSucceeded(); }; break;
      case AdEvent::Closed: call = [](MediationListener& l) { l.onInterstitialAdClosed(); }; break;
      case AdEvent::Clicked: call = [](MediationListener& l) { l.onInterstitialAdClicked(); }; break;
      case AdEvent::ShowFailed:
        call = [](MediationListener& l) { l.onInterstitialAdShowFailed({520, "No interstitial to show"}); };
        break;
      default: return;
    }
  } else {
    switch (p.event) {
      case AdEvent::Opened: call = [](MediationListener& l) { l.onRewardedVideoAdOpened(); }; break;
      case AdEvent::Started: call = [](MediationListener& l) { l.onRewardedVideoAdStarted(); }; break;
      case AdEvent::Ended: call = [](MediationListener& l) { l.onRewardedVideoAdEnded(); }; break;
      case AdEvent::Rewarded: call = [](MediationListener& l) { l.onRewardedVideoAdRewarded(kPlacement); }; break;
      case AdEvent::Clicked: call = [](MediationListener& l) { l.onRewardedVideoAdClicked(kPlacement); }; break;
      case AdEvent::Closed:
        // Lowered before the listeners hear of the close, so they already see the network as free
        // for another video.
        threeShowing = false;
        call = [](MediationListener& l) { l.onRewardedVideoAdClosed(); };
        break;
      case AdEvent::ShowFailed:
        threeShowing = false;
        call = [](MediationListener& l) { l.onRewardedVideoAdShowFailed({509, "No ads to show"}); };
        break;
      default: return;
    }
  }
  ++counts[2].eventsRaised;
  threads[2] = std::this_thread::get_id();
  threeListeners.each(
      [&](MediationListener& l) { engine.guarded("mediation network event", [&] { call(l); }); });
}

// ---- the public face ---------------------------------------------------------

namespace {
// Maps the public numbers 1 to 3 to the indexes 0 to 2; 0 or 4 throws std::out_of_range before an
// array is touched.
std::size_t slot(int network) {
  if (network < 1 || network > AdSimulation::kNetworks) throw std::out_of_range("ad networks are numbered 1 to 3");
  return static_cast<std::size_t>(network - 1);
}
}  // namespace

AdSimulation::AdSimulation(vel::Engine& engine) : impl_(std::make_unique<Impl>(engine)) {
  // The hook captures this, so the object must stay at its address until the destructor removes
  // the hook.
  impl_->hook = engine.addFrameHook(vel::FramePhase::AfterFrame, [this] { impl_->tick(); });
}

// Runs while impl_ still exists, so the hook is removed before the state it uses is freed.
AdSimulation::~AdSimulation() { impl_->engine.removeFrameHook(impl_->hook); }

void AdSimulation::setMode(int network, AdMode mode) { impl_->modes[slot(network)] = mode; }
void AdSimulation::setModes(const std::array<AdMode, kNetworks>& modes) { impl_->modes = modes; }
AdMode AdSimulation::mode(int network) const { return impl_->modes[slot(network)]; }

// Replaces a script not yet used. An empty list still counts as a script: the next video that
// begins then raises no events.
void AdSimulation::scriptNextVideo(int network, std::vector<AdStep> steps) {
  impl_->videoScripts[slot(network)] = std::move(steps);
}
void AdSimulation::scriptNextInterstitial(int network, std::vector<AdStep> steps) {
  impl_->interstitialScripts[slot(network)] = std::move(steps);
}

std::optional<AdSimulation::Question> AdSimulation::question() const {
  if (impl_->questions.empty()) return std::nullopt;
  return impl_->questions.front().q;
}

// The question is copied and popped first, so the hook at the end already finds the next one at
// the front. For network 1 in mode ask, answer(true) queues Rewarded and then Closed for the ad
// that asked. Without a waiting question it does nothing.
void AdSimulation::answer(bool watch) {
  if (impl_->questions.empty()) return;
  Impl::OpenQuestion open = impl_->questions.front();
  impl_->questions.pop_front();
  const Steps steps = open.q.interstitial ? Steps{{0, AdEvent::Closed}} : videoAnswer(open.q.network, watch);
  impl_->schedule(open.q.network, open.q.interstitial, steps, open.rewarded, open.interstitialAd);
  if (!impl_->questions.empty() && impl_->questionHook) impl_->questionHook();
}

void AdSimulation::setQuestionHook(std::function<void()> hook) { impl_->questionHook = std::move(hook); }

const AdSimulation::Counts& AdSimulation::counts(int network) const { return impl_->counts[slot(network)]; }
const AdSimulation::Start& AdSimulation::start(int network) const { return impl_->starts[slot(network)]; }
// For network 1 this is the finished worker's id, for the others the id of the thread that ran
// tick. Before a network's first event it is the default id, which belongs to no thread.
std::thread::id AdSimulation::lastEventThread(int network) const { return impl_->threads[slot(network)]; }

VideoAdNetwork& AdSimulation::videoAds() { return *impl_->one; }
RewardedVideoNetwork& AdSimulation::rewardedVideos() { return *impl_->two; }
MediationNetwork& AdSimulation::mediation() { return *impl_->three; }

AdSimulation& adSimulation() { return vel::Engine::current().service<AdSimulation>(); }

}  // namespace sdk
