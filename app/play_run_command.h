#pragma once
// --monkey N: play runs from --seed on, one line each and a summary; exit 1 on a breach.
#include <csignal>

#include "app/options.h"

namespace app {

int runMonkeyCommand(const Options& opts, const volatile std::sig_atomic_t* stop);

}  // namespace app
