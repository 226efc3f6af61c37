/*
 * Steps the engine without a window, either for a fixed number of frames or paced by a steady
 * clock, and words the notice for such a run.
 */
#include "app/headless.h"

#include <chrono>
#include <thread>

namespace app {

std::string headlessNotice(std::string_view noWindowReason, bool endsByItself) {
  if (noWindowReason.empty() && endsByItself) return "";  // asked for, and over by itself
  std::string text = noWindowReason.empty() ? "" : std::string(noWindowReason) + "; ";
  text += "running headless";
  if (!endsByItself) text += " until stopped: press Ctrl-C to quit";
  return text;
}

void runHeadless(vel::Engine& engine, const Options& opts, const volatile std::sig_atomic_t* stop) {
  if (opts.frames) {
    for (std::uint64_t i = 0; i < *opts.frames && !engine.quitRequested() && !*stop; ++i) engine.step();
    return;
  }
  using clock = std::chrono::steady_clock;
  auto next = clock::now();
  while (!engine.quitRequested() && !*stop) {
    engine.step();
    // Counts from the previous deadline, not from now, so delays do not add up: after a 30 ms
    // frame, the next deadline is still 40 ms.
    next += std::chrono::milliseconds(20);
    std::this_thread::sleep_until(next);
  }
}

}  // namespace app
