#pragma once
// What the world-map controller forwards to its popups. Each popup component implements
// its interface; the controller finds it on the popup's instance (PopupSlot::find), so
// it is built and tested without the popups, and a popup shown only as its template
// (never opened) hears nothing.

// The settings popup: redraws its games-service button after a sign-in or sign-out.
class ConfigPopupForward {
 public:
  virtual ~ConfigPopupForward() = default;
  virtual void CheckPlayStoreSignInOut() = 0;
};

// The login calendar: the doubled reward of a watched video, and the back key on its
// success panel (which hides the panel and writes the register "popupLoginRewardList").
class LoginPopupForward {
 public:
  virtual ~LoginPopupForward() = default;
  virtual void RewardLoginDoubleReward() = 0;
  virtual void closePopupLoginRewardSuccess() = 0;
};

// The star reward popup: refreshed for the location in view before each later showing
// (the argument is not used).
class StarRewardPopupForward {
 public:
  virtual ~StarRewardPopupForward() = default;
  virtual void setLocationStarInfo(int newLoc) = 0;
};
