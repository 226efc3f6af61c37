/*
 * Signs the player in and out of the games service, with the playstoreSigned preference deciding
 * which way the button goes. Both sign-in paths call activate before authenticate, so platform()
 * is set when they use it, and the outcome arrives later in a callback.
 */
#include "services/gpgs_script.h"

#include "data/pref_keys.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"

GPGSScript* GPGSScript::instance() { return vel::Engine::current().singleInstance<GPGSScript>(); }

sdk::GamesPlatform* GPGSScript::platform() { return sdk::gamesSignIn().activePlatform(); }

void GPGSScript::activate() {
  if (platform()) return;
  sdk::GamesSignIn& games = sdk::gamesSignIn();
  sdk::GamesPlatform& p = games.initializePlatform(games.defaultConfiguration());
  p.setDebugLogEnabled(true);
  games.activate(p);
}

void GPGSScript::awake() { gameObject().scene().engine().keepSingleInstance(*this); }

void GPGSScript::start() {
  ms = gameObject().scene().findObjectOfType<WorldMapAdTarget>();
  // Both conditions must hold: a stored 1 and a tutorialSeq of 5 or more; at 4 the launch stays
  // signed out.
  if (prefInt(PrefKey::playstoreSigned) != 1 || prefInt(PrefKey::tutorialSeq) <= 4) return;
  activate();
  platform()->authenticate(true, [](bool success) {
    if (success) {
      vel::logDebug("-=-=-=-=-=-=-=-=-=-=Login Success");
      setPrefInt(PrefKey::playstoreSigned, 1);
    } else {
      vel::logDebug("-=-=-=-=-=-=-=-=-=-=Failed Login");
    }
  });
}

void GPGSScript::refreshButton() {
  ms = gameObject().scene().findObjectOfType<WorldMapAdTarget>();
  if (WorldMapAdTarget* map = ms.get()) map->CheckPlayStoreSignInOut();
}

void GPGSScript::PlayStoreSignout() {
  if (prefInt(PrefKey::playstoreSigned) != 1) {
    PlaystoreSignin();
    return;
  }
  vel::logDebug("Sign out");
  // The preference can be 1 from an earlier run while no platform is active in this one; then only
  // the preference is cleared.
  if (sdk::GamesPlatform* p = platform()) p->signOut();
  setPrefInt(PrefKey::playstoreSigned, 0);
  refreshButton();
}

void GPGSScript::PlaystoreSignin() {
  activate();
  // The answer comes after this call has returned, so the callback tests an ObjectRef instead of
  // capturing this; the preference is stored even if the object is gone.
  const vel::ObjectRef self(&gameObject());
  platform()->authenticate(false, [self](bool success) {
    if (!success) {
      vel::logDebug("Failed Login");
      return;
    }
    vel::logDebug("Login Success");
    setPrefInt(PrefKey::playstoreSigned, 1);
    if (vel::GameObject* o = self.get())
      if (auto* script = o->getComponent<GPGSScript>()) script->refreshButton();
  });
}
