// Play runs of the monkey over every screen, the event log on (hash only) and the
// invariant checker on, as --monkey runs them: "runs_per_minute" on one core for play
// runs of 30,000 frames, and "x_real_time" (frames x 0.02 s over the wall time). The aim:
// 10,000 play runs of 30,000 frames in under an hour on the machine's cores, that is
// 10,000 / 60 / cores play runs a minute on each core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/play_run.h"

namespace {

void BM_PlayRun(benchmark::State& state) {
  const auto frames = static_cast<std::uint64_t>(state.range(0));
  std::uint64_t seed = 1, total = 0, runs = 0, breaches = 0;
  double seconds = 0;
  for (auto _ : state) {
    app::PlaySpec spec;
    spec.seed = seed++;
    spec.frames = frames;
    const auto start = std::chrono::steady_clock::now();
    const app::PlayResult r = app::runPlay(spec);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    total += r.frames;
    ++runs;
    if (r.breach || !r.error.empty()) ++breaches;
  }
  state.counters["runs_per_minute"] = seconds > 0 ? static_cast<double>(runs) * 60 / seconds : 0;
  state.counters["x_real_time"] = seconds > 0 ? static_cast<double>(total) * 0.02 / seconds : 0;
  state.counters["breaches"] = static_cast<double>(breaches);
  const double cores = std::max(1u, std::thread::hardware_concurrency());
  state.counters["hours_for_10000"] = seconds > 0 ? 10'000 * (seconds / static_cast<double>(runs)) / cores / 3600 : 0;
}
BENCHMARK(BM_PlayRun)->Arg(30'000)->Iterations(4)->Unit(benchmark::kSecond);

}  // namespace
