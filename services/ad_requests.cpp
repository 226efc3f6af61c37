/*
 * Passes a screen's wish for an ad along the wrappers found in the scene, testing each for absence
 * before calling it. The category left in whereCategory ties a video shown now to the reward paid
 * later, which is why the busy check comes before the writes.
 */
#include "services/ad_requests.h"

#include <string>

AdWrappers AdWrappers::find(const vel::Scene& scene) {
  return {scene.findObjectOfType<AdMobEngine>(), scene.findObjectOfType<AdUnityEngine>(),
          scene.findObjectOfType<AdIronSourceEngine>()};
}

bool AdWrappers::videoOnScreen() const {
  return (adMob && adMob->videoOnScreen()) || (adUnity && adUnity->videoOnScreen()) ||
         (adIronSource && adIronSource->videoOnScreen());
}

VideoOffer offerRewardedVideo(const AdWrappers& ads, std::string_view category, bool noAds,
                              const std::function<void()>& grant, const std::function<void()>& fallback) {
  if (ads.videoOnScreen()) return VideoOffer::Busy;
  const std::string c(category);
  if (AdMobEngine* w = ads.adMob.get()) w->whereCategory = c;
  if (AdUnityEngine* w = ads.adUnity.get()) w->whereCategory = c;
  if (AdIronSourceEngine* w = ads.adIronSource.get()) w->whereCategory = c;
  if (noAds) {
    if (grant) grant();
    return VideoOffer::GrantedAtOnce;
  }
  AdMobEngine* mob = ads.adMob.get();
  AdUnityEngine* unity = ads.adUnity.get();
  AdIronSourceEngine* mediation = ads.adIronSource.get();
  // The chain stops at the first wrapper that returns true, so one request starts at most one
  // video. With adMob absent and adUnity returning false, adIronSource decides.
  if ((mob && mob->ShowVideoRewardAd()) || (unity && unity->ShowVideoRewardAd()) ||
      (mediation && mediation->showRewardVideo()))
    return VideoOffer::Showing;
  if (fallback) fallback();
  return VideoOffer::NotReady;
}

bool askInterstitial(const AdWrappers& ads) {
  if (AdMobEngine* mob = ads.adMob.get(); mob && mob->ShowInterstitialAd()) return true;
  if (AdIronSourceEngine* mediation = ads.adIronSource.get()) {
    mediation->showInterstitial();
    return true;
  }
  return false;
}
