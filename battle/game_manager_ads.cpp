// The battle's rewarded videos: every ad-paid action of the battle asks through one
// request, whose grant arrives at once with the no-ads flag or later from the wrapper
// that showed the video, and whose fallback is the ads-not-ready popup.
#include "battle/game_manager.h"
#include "engine/core/analytics.h"

VideoOffer GameManager::requestRewardedVideo(std::string_view category, const std::function<void()>& grant) {
  // AdMobEngine and AdUnityEngine as start-up found them; the mediation wrapper found again now.
  ads.adIronSource = scene().findObjectOfType<AdIronSourceEngine>();
  return offerRewardedVideo(ads, category, freeAds, grant, [this] { showPopupWaitAds(); });
}

void GameManager::closePopupWaitAds() {
  hidePopupWaitAds();
  playSource(audioButtonClick);
}

void GameManager::sendAdsClick(std::string_view type) {
  vel::analytics().event("adsClick", {{"type", std::string(type)}, {"isFree", freeAds}});
}
