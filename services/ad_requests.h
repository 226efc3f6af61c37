#pragma once
// How a screen asks for a rewarded video and for an interstitial. Every offering screen
// applies its own gate first (daily caps, once per battle), then calls
// offerRewardedVideo; it keeps its own fallback (the battle's ads-not-ready popup, the
// world map's showWaitAds, the shop's immediate chest).
//
//   AdWrappers ads = AdWrappers::find(scene);
//   offerRewardedVideo(ads, "BattleRevive", freeAds, [this] { ExecuteRevive(); },
//                      [this] { openPopupWaitAds(); });
#include <functional>
#include <string_view>

#include "engine/core/scene.h"
#include "services/ad_iron_source_engine.h"
#include "services/ad_mob_engine.h"
#include "services/ad_unity_engine.h"

// The three wrappers as a caller found them; any may be absent.
struct AdWrappers {
  vel::ComponentRef<AdMobEngine> adMob;
  vel::ComponentRef<AdUnityEngine> adUnity;
  vel::ComponentRef<AdIronSourceEngine> adIronSource;

  static AdWrappers find(const vel::Scene& scene);
  // Some wrapper has a rewarded video on screen.
  bool videoOnScreen() const;
};

enum class VideoOffer {
  GrantedAtOnce,  // the no-ads flag: granted now, nothing shown
  Showing,        // a wrapper shows a video; its reward event grants later
  NotReady,       // no network had a video: the fallback ran
  Busy,           // a video is on screen already: nothing happened
};

// The rewarded-ad waterfall: writes the category into every wrapper present, then
// grants at once with the no-ads flag, else asks AdMobEngine, AdUnityEngine and
// AdIronSourceEngine in this order and stops at the first that shows, else runs the
// fallback. While a video is on screen it does nothing at all (not even the write,
// which would redirect that video's reward).
VideoOffer offerRewardedVideo(const AdWrappers& ads, std::string_view category, bool noAds,
                              const std::function<void()>& grant, const std::function<void()>& fallback);

// The interstitial before leaving a battle: AdMobEngine's when it has one loaded, else
// AdIronSourceEngine's (whose missing interstitial ends in a show failure). True when
// a wrapper took the request, so that its end will be reported to the battle.
bool askInterstitial(const AdWrappers& ads);
