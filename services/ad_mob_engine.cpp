/*
 * Loads and shows interstitials and rewarded videos and brings their callbacks back to the engine.
 * Each request creates a new ad object with a new generation number, and its callbacks carry that
 * number through relay into handle, which drops events of a replaced ad. A rewarded video pays on
 * its earned event only; its close prepares the next one. An interstitial that closes or leaves
 * the application is replaced and the battle quits.
 */
#include "services/ad_mob_engine.h"

#include <sstream>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "services/ad_settings.h"
#include "services/ad_simulation.h"

namespace {
// The network of the engine this wrapper lives in.
sdk::VideoAdNetwork& network(const vel::Component& c) {
  return c.gameObject().scene().engine().service<sdk::AdSimulation>().videoAds();
}

std::string amountText(double amount) {
  // Stream output drops trailing zeros: 10.0 becomes "10", where std::to_string would give
  // "10.000000".
  std::ostringstream out;
  out << amount;
  return out.str();
}
}  // namespace

// Both ad ids are read once, at construction, and reused for each later request.
AdMobEngine::AdMobEngine()
    : Interstititial_AD_ID(adSettings().interstitialAdId), Video_AD_ID(adSettings().videoAdId) {}

AdMobEngine* AdMobEngine::instance() { return vel::Engine::current().singleInstance<AdMobEngine>(); }

void AdMobEngine::awake() { gameObject().scene().engine().keepSingleInstance(*this); }

void AdMobEngine::start() {
  findAll(gameObject().scene());
  RequestInterstitial();
  RequestRewardedAd();
}

void AdMobEngine::onDestroy() {
  // May be empty if the object goes away before start has requested an ad.
  if (interstitial) interstitial->destroy();
}

std::function<void(AdMobEngine::NetworkEvent)> AdMobEngine::relay() const {
  // Runs on the network's thread: it only queues. The queued work holds a reference
  // to the object, which finds the wrapper again (or nothing, once it is gone).
  vel::Engine* engine = &gameObject().scene().engine();
  // Engine and object reference are fetched here, when relay is called, so that the callback
  // itself does not touch the scene. The engine is kept as a plain pointer and must outlive the
  // ads' callbacks.
  const vel::ObjectRef self(&gameObject());
  return [engine, self](NetworkEvent e) {
    engine->post([self, e = std::move(e)] {
      // Object and component are checked separately, since the object can still exist without its
      // wrapper.
      if (vel::GameObject* o = self.get())
        if (auto* w = o->getComponent<AdMobEngine>()) w->handle(e);
    });
  };
}

void AdMobEngine::RequestInterstitial() {
  interstitial = network(*this).createInterstitial(Interstititial_AD_ID);
  // Captured by value in the callbacks below. If this request is number 2, a late event of the
  // first ad still carries 1 and is ignored.
  const std::uint64_t gen = ++interstitialGeneration_;
  auto send = relay();
  interstitial->onAdLoaded = [send, gen] { send({Kind::InterstitialLoaded, gen, {}, {}}); };
  interstitial->onAdFailedToLoad = [send, gen](const std::string& m) {
    send({Kind::InterstitialFailedToLoad, gen, m, {}});
  };
  interstitial->onAdOpening = [send, gen] { send({Kind::InterstitialOpening, gen, {}, {}}); };
  interstitial->onAdClosed = [send, gen] { send({Kind::InterstitialClosed, gen, {}, {}}); };
  interstitial->onAdLeavingApplication = [send, gen] { send({Kind::InterstitialLeftApp, gen, {}, {}}); };
  // Loading starts after the callbacks are set, so an early answer is not missed.
  interstitial->loadAd(sdk::AdRequest{});
}

void AdMobEngine::RequestRewardedAd() {
  rewardedAd = network(*this).createRewardedAd(Video_AD_ID);
  // Counted apart from the interstitials, so replacing one kind of ad does not invalidate events
  // of the other.
  const std::uint64_t gen = ++rewardedGeneration_;
  auto send = relay();
  rewardedAd->onAdLoaded = [send, gen] { send({Kind::RewardedLoaded, gen, {}, {}}); };
  rewardedAd->onAdFailedToLoad = [send, gen](const std::string& m) { send({Kind::RewardedFailedToLoad, gen, m, {}}); };
  rewardedAd->onAdOpening = [send, gen] { send({Kind::RewardedOpening, gen, {}, {}}); };
  rewardedAd->onAdFailedToShow = [send, gen](const std::string& m) { send({Kind::RewardedFailedToShow, gen, m, {}}); };
  // The reward is copied into the event, as it is handled later, after the callback has returned.
  rewardedAd->onUserEarnedReward = [send, gen](const sdk::Reward& r) { send({Kind::RewardedEarned, gen, {}, r}); };
  rewardedAd->onAdClosed = [send, gen] { send({Kind::RewardedClosed, gen, {}, {}}); };
  rewardedAd->loadAd(sdk::AdRequest{});
}

bool AdMobEngine::ShowVideoRewardAd() {
  vel::logDebug("====Check Video is loaded");
  if (videoOnScreen_) return false;
  // Covers both an ad not yet requested and one still loading; neither changes any state.
  if (!rewardedAd || !rewardedAd->isLoaded()) return false;
  // Set before show, so that events of this video find the payment armed and a second request is
  // refused.
  videoOnScreen_ = true;
  rewardPending_ = true;
  rewardedAd->show();
  return true;
}

// On false nothing was shown, so no close event will follow to make the battle quit; the caller
// has to carry on by itself.
bool AdMobEngine::ShowInterstitialAd() {
  if (interstitial && interstitial->isLoaded()) {
    vel::logDebug("====IsLoaded Interstitial Called");
    interstitial->show();
    return true;
  }
  vel::logDebug("====Ads is not ready");
  return false;
}

// Runs from the engine's queue, not on the network's thread, and may therefore use the scene and
// members freely.
void AdMobEngine::handle(const NetworkEvent& e) {
  switch (e.kind) {
    case Kind::InterstitialLoaded:
    case Kind::InterstitialFailedToLoad:
    case Kind::InterstitialOpening:
    case Kind::InterstitialClosed:
    case Kind::InterstitialLeftApp:
      // Events of an interstitial already ended and replaced are dropped.
      if (e.adGeneration == interstitialGeneration_) handleInterstitial(e);
      return;
    // Takes the rewarded kinds. A new interstitial kind must be added to the cases above, or it
    // would be compared with the wrong counter.
    default:
      if (e.adGeneration == rewardedGeneration_) handleRewarded(e);
      return;
  }
}

void AdMobEngine::handleInterstitial(const NetworkEvent& e) {
  switch (e.kind) {
    case Kind::InterstitialLoaded: vel::logDebug("HandleAdLoaded event received"); return;
    case Kind::InterstitialFailedToLoad:
      vel::logDebug("HandleFailedToReceiveAd event received with message: " + e.message);
      return;
    case Kind::InterstitialOpening: vel::logDebug("HandleAdOpened event received"); return;
    case Kind::InterstitialClosed:
    // Both events end the ad. Whichever comes first requests a new one and raises the generation,
    // so the other is dropped in handle and the battle quits once.
    case Kind::InterstitialLeftApp: {
      findBattle(gameObject().scene());
      vel::logDebug(e.kind == Kind::InterstitialClosed ? "HandleAdClosed event received"
                                                       : "HandleAdLeavingApplication event received");
      // Must precede the request, which overwrites the pointer to the old ad.
      interstitial->destroy();
      RequestInterstitial();
      if (BattleAdTarget* battle = gm.get()) battle->QuitBattleAfterInterstitial();
      return;
    }
    default: return;
  }
}

void AdMobEngine::handleRewarded(const NetworkEvent& e) {
  switch (e.kind) {
    case Kind::RewardedLoaded: vel::logDebug("HandleRewardedAdLoaded event received"); return;
    case Kind::RewardedFailedToLoad:
      vel::logDebug("HandleRewardedAdFailedToLoad event received with message: " + e.message);
      return;
    case Kind::RewardedOpening: vel::logDebug("HandleRewardedAdOpening event received"); return;
    case Kind::RewardedFailedToShow:
      vel::logDebug("HandleRewardedAdFailedToShow event received with message: " + e.message);
      // Both flags are reset, or ShowVideoRewardAd would go on refusing.
      videoOnScreen_ = false;
      rewardPending_ = false;
      return;
    case Kind::RewardedEarned:
      findBattle(gameObject().scene());
      vel::logDebug("HandleRewardedAdRewarded event received for " + amountText(e.reward.amount) + " " +
                    e.reward.type);
      // Spent before dispatching, so a repeated earned event for the same video pays nothing more.
      if (rewardPending_) {
        rewardPending_ = false;
        dispatchAdReward(*this, gameObject().scene(), whereCategory);
      }
      return;
    case Kind::RewardedClosed:
      vel::logDebug("HandleRewardedAdClosed event received");
      // A video closed early has earned nothing, and its pending payment ends here. The new
      // request replaces the shown ad, so the next video can load in advance.
      videoOnScreen_ = false;
      rewardPending_ = false;
      RequestRewardedAd();
      return;
    default: return;
  }
}
