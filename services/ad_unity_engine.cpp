/*
 * Shows one rewarded video at a time and turns the network's reports into music changes and a
 * grant. ShowVideoRewardAd arms two flags; the start report silences the screen's music, and the
 * finish report looks up the row for whereCategory, restarts music and pays on Finished alone. The
 * category is read when each report arrives, so it must keep its value from the request until the
 * finish.
 */
#include "services/ad_unity_engine.h"

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "services/ad_settings.h"
#include "services/ad_simulation.h"

namespace {
// The network of the engine this wrapper lives in.
sdk::RewardedVideoNetwork& network(const vel::Component& c) {
  return c.gameObject().scene().engine().service<sdk::AdSimulation>().rewardedVideos();
}
}  // namespace

AdUnityEngine::AdUnityEngine()
    : playStoreID(adSettings().playStoreId),
      appStoreID(adSettings().appStoreId),
      rewardedVideoAd(adSettings().rewardedVideoAd) {}

void AdUnityEngine::start() {
  findAll(gameObject().scene());
  // Listening begins before initialize, so a report raised during initialisation is heard.
  // isTargetPlayStore and isTestAd must be set by now, as they are read just once here.
  network(*this).addListener(this);
  listening_ = true;
  network(*this).initialize(isTargetPlayStore ? playStoreID : appStoreID, isTestAd);
}

void AdUnityEngine::onDestroy() {
  // The flag covers a component destroyed before start ran, which has no registration to remove.
  if (listening_) network(*this).removeListener(this);
  listening_ = false;
}

bool AdUnityEngine::ShowVideoRewardAd() {
  if (!videoOnScreen_ && network(*this).isReady(rewardedVideoAd)) {
    // Both flags are set before show, so a report raised inside that call would already find them.
    videoOnScreen_ = true;
    rewardPending_ = true;
    network(*this).show(rewardedVideoAd);
    return true;
  }
  vel::logDebug("Video is not ready");
  return false;
}

void AdUnityEngine::onAdsReady(std::string_view) {}
void AdUnityEngine::onAdsDidError(std::string_view) {}

void AdUnityEngine::onAdsDidStart(std::string_view) {
  if (const AdRewardRow* row = findAdReward(whereCategory)) adTargetMusic(*this, gameObject().scene(), *row, false);
}

void AdUnityEngine::grant(const AdRewardRow& row) {
  // Only the show this wrapper began pays, and only once.
  if (!rewardPending_) return;
  // Cleared before the grant runs, so a second finish report arriving during it pays nothing.
  rewardPending_ = false;
  if (!row.note.empty()) vel::logDebug(row.note);
  grantAdReward(*this, gameObject().scene(), row);
}

void AdUnityEngine::onAdsDidFinish(std::string_view, sdk::ShowResult result) {
  vel::logDebug("Ads Finished, with category:" + whereCategory);
  videoOnScreen_ = false;
  const AdRewardRow* row = findAdReward(whereCategory);
  const vel::Scene& scene = gameObject().scene();
  switch (result) {
    case sdk::ShowResult::Finished:
      // An unknown category has no row, so a finished video then neither pays nor touches the
      // music.
      if (!row) break;
      if (row->musicOnFinish == AdMusicRestart::BeforeGrant) adTargetMusic(*this, scene, *row, true);
      grant(*row);
      if (row->musicOnFinish == AdMusicRestart::AfterGrant) adTargetMusic(*this, scene, *row, true);
      break;
    case sdk::ShowResult::Skipped:
      vel::logDebug("Ads Skiped");
      if (row) adTargetMusic(*this, scene, *row, true);
      break;
    case sdk::ShowResult::Failed:
      vel::logWarn("The ad did not finish due to an error.");
      if (row) adTargetMusic(*this, scene, *row, true);
      break;
  }
  rewardPending_ = false;
}
