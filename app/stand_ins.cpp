/*
 * Applies the command line's choices to the simulated ad and sign-in services, filling in
 * defaults; a later call replaces what an earlier one set.
 */
#include "app/stand_ins.h"

#include "services/ad_simulation.h"
#include "services/games_sign_in.h"

namespace app {

void setUpStandIns(vel::Engine& engine, const Options& opts, bool windowed) {
  const sdk::AdMode fallback = windowed ? sdk::AdMode::Ask : sdk::AdMode::Watch;
  engine.service<sdk::AdSimulation>().setModes(opts.ads.value_or(std::array{fallback, fallback, fallback}));
  engine.service<sdk::GamesSignIn>().setSignInSucceeds(opts.signInSucceeds.value_or(true));
}

}  // namespace app
