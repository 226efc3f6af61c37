/*
 * Plays consecutive seeds through runPlay, prints a line for each, writes the script of a breach
 * to a file and ends with a summary. A breach or an error sets the exit code to 1 but does not end
 * the loop, so later seeds are still played.
 */
#include "app/play_run_command.h"

#include <chrono>
#include <cstdio>
#include <fstream>

#include "app/play_run.h"
#include "engine/base/files.h"

namespace app {

// Needs opts.monkey to be set. stop is looked at between play runs only, so the current one
// finishes first, and the summary still covers what was played.
int runMonkeyCommand(const Options& opts, const volatile std::sig_atomic_t* stop) {
  const std::uint64_t first = opts.seedGiven ? opts.seed : 0;
  PlaySummary summary;
  const auto start = std::chrono::steady_clock::now();
  int code = 0;
  std::ofstream lines;
  if (!opts.eventLog.empty()) {
    lines.open(opts.eventLog, std::ios::binary | std::ios::trunc);
    if (!lines) {
      std::fprintf(stderr, "vellicor: cannot write the event log %s\n", opts.eventLog.c_str());
      return 1;
    }
  }
  for (std::uint64_t i = 0; i < *opts.monkey && !*stop; ++i) {
    PlaySpec spec;
    spec.seed = first + i;
    if (opts.frames) spec.frames = *opts.frames;
    if (lines.is_open()) spec.eventLines = &lines;
    const PlayResult r = runPlay(spec);
    summary.add(r);
    std::printf("%s\n", r.line().c_str());
    std::fflush(stdout);
    if (!r.error.empty()) {
      std::fprintf(stderr, "vellicor: play run %llu could not run: %s\n", static_cast<unsigned long long>(spec.seed),
                   r.error.c_str());
      code = 1;
    }
    if (r.breach) {
      code = 1;
      std::fprintf(stderr, "vellicor: play run %llu: %s\n", static_cast<unsigned long long>(spec.seed), r.describe().c_str());
      if (r.script) {
        // --record names the file only for a single play run. With more, two breaches would
        // overwrite each other, so each seed gets its own file, such as monkey-breach-12.script
        // for seed 12.
        const std::string file = !opts.record.empty() && *opts.monkey == 1
                                     ? opts.record
                                     : "monkey-breach-" + std::to_string(spec.seed) + ".script";
        if (vel::Status st = vel::writeFileAtomic(file, vel::writeInputScript(*r.script)); !st)
          std::fprintf(stderr, "vellicor: %s\n", st.error().message.c_str());
        else
          std::fprintf(stderr, "vellicor: its replay: vellicor --replay %s --headless\n", file.c_str());
      }
    }
  }
  summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s\n", summary.text().c_str());
  return code;
}

}  // namespace app
