/*
 * Turns the mediation network's events into rewards and battle exits. Showing a rewarded video
 * arms one pending payment; the rewarded or the closed event then spends it through payOnce, which
 * looks up the reward by whereCategory. That category must therefore be set before the video is
 * shown and stay unchanged until it closes. Interstitials pay nothing: closing one, or failing to
 * show it, lets the current battle quit. Events arrive only while the object is subscribed, which
 * follows its enabling and disabling.
 */
#include "services/ad_iron_source_engine.h"

#include <array>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "services/ad_settings.h"
#include "services/ad_simulation.h"

namespace {
// The network of the engine this wrapper lives in.
sdk::MediationNetwork& network(const vel::Component& c) {
  // Goes through the component's own scene, so the component must be attached to an object in one.
  return c.gameObject().scene().engine().service<sdk::AdSimulation>().mediation();
}

std::string errorText(const sdk::MediationError& e) { return std::to_string(e.code) + " " + e.description; }
}  // namespace

AdIronSourceEngine::AdIronSourceEngine() : appKey_(adSettings().mediationAppKey) {}

AdIronSourceEngine* AdIronSourceEngine::instance() {
  return vel::Engine::current().singleInstance<AdIronSourceEngine>();
}

const vel::MethodRegistry& AdIronSourceEngine::methods() const {
  // The string is the name start passes to invoke; both must change together. The table is built
  // once and shared.
  static const auto table =
      vel::MethodRegistry::of<AdIronSourceEngine>({{"loadInterstitial", &AdIronSourceEngine::loadInterstitial}});
  return table;
}

bool& AdIronSourceEngine::onceFlag(AdOnceFlag flag) {
  // Indexed by the numeric value of AdOnceFlag, so the entries must stand in the order of that
  // enumeration. A new flag needs its member added at the matching place.
  static constexpr std::array<bool AdIronSourceEngine::*, kAdOnceFlagCount> kFlags{
      &AdIronSourceEngine::isReward, &AdIronSourceEngine::isRevive,      &AdIronSourceEngine::chestNormal,
      &AdIronSourceEngine::chestGem, &AdIronSourceEngine::reDraw,        &AdIronSourceEngine::reRandom,
      &AdIronSourceEngine::battleDungeon, &AdIronSourceEngine::isNext,   &AdIronSourceEngine::isRetry,
      &AdIronSourceEngine::isDaily};
  return this->*kFlags[static_cast<std::size_t>(flag)];
}

void AdIronSourceEngine::clearOnceFlags() {
  for (int i = 0; i < kAdOnceFlagCount; ++i) onceFlag(static_cast<AdOnceFlag>(i)) = false;
}

void AdIronSourceEngine::awake() { gameObject().scene().engine().keepSingleInstance(*this); }

void AdIronSourceEngine::subscribe(bool on) {
  // Makes repeated calls harmless: onDisable followed by onDestroy removes the listener once.
  if (on == subscribed_) return;
  // Only the live instance listens: a copy that destroyed itself never does.
  if (on && gameObject().scene().engine().singleInstance<AdIronSourceEngine>() != this) return;
  if (on)
    network(*this).addListener(this);
  else
    network(*this).removeListener(this);
  subscribed_ = on;
}

void AdIronSourceEngine::onEnable() { subscribe(true); }
void AdIronSourceEngine::onDisable() { subscribe(false); }
void AdIronSourceEngine::onDestroy() { subscribe(false); }

void AdIronSourceEngine::start() {
  findAll(gameObject().scene());
  static constexpr sdk::MediationAdUnit kUnits[] = {sdk::MediationAdUnit::RewardedVideo,
                                                    sdk::MediationAdUnit::Interstitial};
  // The network is initialised before anything is loaded; the first interstitial is requested
  // later, by the delayed call below.
  network(*this).init(appKey_, kUnits);
  network(*this).validateIntegration();
  invoke("loadInterstitial", 1.0);
}

void AdIronSourceEngine::loadInterstitial() {
  vel::logDebug("_+_+_+LOAD INTERSTITIAL");
  findAll(gameObject().scene());
  network(*this).loadInterstitial();
}

bool AdIronSourceEngine::showRewardVideo() {
  // videoOnScreen_ blocks a second request until the close or show-failed event resets it.
  if (!videoOnScreen_ && network(*this).isRewardedVideoAvailable()) {
    vel::logDebug("_-_-_-_-_-WHERE:" + whereCategory + "-_-_-_-_-_-_");
    // Both flags are set before the show call, so an event raised during that call already finds
    // them.
    videoOnScreen_ = true;
    rewardPending_ = true;
    network(*this).showRewardedVideo();
    return true;
  }
  vel::logDebug("no rewarded video available");
  return false;
}

void AdIronSourceEngine::showInterstitial() {
  findAll(gameObject().scene());
  network(*this).showInterstitial();
}

void AdIronSourceEngine::payOnce(bool fromRewardedEvent) {
  findAll(gameObject().scene());
  // An unknown category pays nothing and leaves the payment pending; the close handler clears it
  // afterwards.
  const AdRewardRow* row = findAdReward(whereCategory);
  if (!row) return;
  bool& paid = onceFlag(row->onceFlag);
  // Two guards: the flag stops a second payment for the category, rewardPending_ stops one for the
  // same video. After a rewarded event has paid, the close ends here; without one, the close
  // itself pays.
  if (paid || !rewardPending_) return;
  // The payment is marked as spent before it is granted, so an event raised by the grant cannot
  // pay it again.
  paid = true;
  rewardPending_ = false;
  // Affects only the log: a RewardedOnly note is left out when the close does the paying.
  if (row->mediationNote == MediationNote::BothHandlers ||
      (row->mediationNote == MediationNote::RewardedOnly && fromRewardedEvent))
    vel::logDebug(row->note);
  grantAdReward(*this, gameObject().scene(), *row);
}

void AdIronSourceEngine::onRewardedVideoAdOpened() {
  vel::logDebug("rewarded video opened");
  clearOnceFlags();
}

void AdIronSourceEngine::onRewardedVideoAdStarted() {
  vel::logDebug("rewarded video started");
  // Clearing the flags a second time cannot lead to a double payment, because rewardPending_ is
  // false once a video has paid.
  clearOnceFlags();
}

void AdIronSourceEngine::onRewardedVideoAdRewarded(const sdk::MediationPlacement& placement) {
  vel::logDebug("rewarded video rewarded: " + std::to_string(placement.rewardAmount) + " " + placement.rewardName);
  vel::logDebug("_+_+_+_+_+WHERE:" + whereCategory + "+_+_+_+_+_+_+REWARDED");
  payOnce(true);
}

void AdIronSourceEngine::onRewardedVideoAdClosed() {
  vel::logDebug("rewarded video closed");
  vel::logDebug("_+_+_+_+_+WHERE:" + whereCategory + "+_+_+_+_+_+_+CLOSED");
  videoOnScreen_ = false;
  payOnce(false);
  // Drops a payment that payOnce left untouched, so it does not carry over past this video.
  rewardPending_ = false;
}

void AdIronSourceEngine::onRewardedVideoAdShowFailed(const sdk::MediationError& error) {
  vel::logDebug("rewarded video show failed: " + errorText(error));
  // Without this reset every later showRewardVideo would be refused, as a failed show need not
  // bring a close event.
  videoOnScreen_ = false;
  rewardPending_ = false;
}

void AdIronSourceEngine::onInterstitialAdClosed() {
  // The battle is looked up at the time of the event, and with none in the scene nothing is left
  // to quit.
  findBattle(gameObject().scene());
  vel::logDebug("interstitial closed");
  if (BattleAdTarget* battle = gm.get()) battle->QuitBattleAfterInterstitial();
}

void AdIronSourceEngine::onInterstitialAdShowFailed(const sdk::MediationError& error) {
  vel::logDebug("interstitial show failed: " + errorText(error));
  // The battle is looked up now: the one that asked may be gone.
  findBattle(gameObject().scene());
  if (BattleAdTarget* battle = gm.get()) battle->QuitBattleAfterInterstitial();
}

// The handlers from here to the end only log; they change no state.
void AdIronSourceEngine::onRewardedVideoAvailabilityChanged(bool available) {
  vel::logDebug(std::string("rewarded video available: ") + (available ? "yes" : "no"));
}
void AdIronSourceEngine::onRewardedVideoAdEnded() { vel::logDebug("rewarded video ended"); }
void AdIronSourceEngine::onRewardedVideoAdClicked(const sdk::MediationPlacement&) {
  vel::logDebug("rewarded video clicked");
}
void AdIronSourceEngine::onInterstitialAdReady() { vel::logDebug("interstitial ready"); }
void AdIronSourceEngine::onInterstitialAdLoadFailed(const sdk::MediationError& error) {
  vel::logDebug("interstitial load failed: " + errorText(error));
}
void AdIronSourceEngine::onInterstitialAdShowSucceeded() { vel::logDebug("interstitial shown"); }
void AdIronSourceEngine::onInterstitialAdClicked() { vel::logDebug("interstitial clicked"); }
void AdIronSourceEngine::onInterstitialAdOpened() { vel::logDebug("interstitial opened"); }
void AdIronSourceEngine::onImpressionSuccess(const sdk::ImpressionData& impression) {
  vel::logDebug("impression: " + impression.adNetwork);
}
