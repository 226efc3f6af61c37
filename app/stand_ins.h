#pragma once
// The stand-ins of the outside services, as the command line sets them.
#include "app/options.h"
#include "engine/core/engine.h"

namespace app {

// The ad networks' modes (--ads, else ask in a window and watch headless) and the
// sign-in outcome (--sign-in, else success).
void setUpStandIns(vel::Engine& engine, const Options& opts, bool windowed);

}  // namespace app
