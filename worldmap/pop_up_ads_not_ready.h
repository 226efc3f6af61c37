#pragma once
// The ads-not-ready popup: says that no network has a video ready. The dungeon popups
// and the login calendar open it through the controller's showWaitAds.
#include "engine/core/component.h"
#include "engine/render/canvas.h"

class TouchControllerMenuStage;

class popUpAdsNotReady : public vel::Behaviour {
 public:
  TouchControllerMenuStage* tm = nullptr;  // found at start
  vel::Text* textAdsTitle = nullptr;       // set on the template
  vel::Text* textAdsDesc = nullptr;
  vel::Text* textAdsButtonOK = nullptr;

  // Once, at the first showing: the three texts.
  void start() override;
  // OK: hides the popup, register "popupLoginRewardSuccess" (whoever opened it), click.
  void closePopupWaitAds();
};
