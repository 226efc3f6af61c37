#pragma once
// The battle runs of the command line: --battle (with --autopilot, --hero, --date,
// --record, --event-log), --replay and --soak. Each prints one line per battle and
// returns the exit code: 0, 1 on a breach, stall, hash mismatch or unreadable script,
// 2 on a usage error found only now (a missing script, a data directory that holds saves).
#include <csignal>

#include "app/options.h"

namespace app {

int runBattleCommand(const Options& opts, const volatile std::sig_atomic_t* stop);
int runSoakCommand(const Options& opts, const volatile std::sig_atomic_t* stop);

// The peak resident memory of this process so far, in kilobytes.
long peakKilobytes();

}  // namespace app
