#pragma once
// The games-service sign-in: silent at launch for a player who was signed in and is
// past the tutorial, and on demand from the settings popup's button, which also signs
// out. The switch "playstoreSigned" remembers what the player wants. It outlives scene
// loads (one instance); the settings popup reaches it through instance().
#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "services/ad_targets.h"
#include "services/games_sign_in.h"

class GPGSScript : public vel::Behaviour {
 public:
  // The live instance, or null.
  static GPGSScript* instance();
  // The platform once it has been activated in this app run, or null.
  static sdk::GamesPlatform* platform();

  // The world-map controller, looked up each time the button's look is to be redrawn.
  vel::ComponentRef<WorldMapAdTarget> ms;

  // The settings popup's button: signs out when signed in, else signs in.
  void PlayStoreSignout();
  // Interactive sign-in.
  void PlaystoreSignin();

  void awake() override;
  void start() override;

 private:
  static void activate();
  void refreshButton();
};
