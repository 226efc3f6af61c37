// A battle as the autopilot plays it, from recorded scripts, with the event log on (hash
// only) and the invariant checker off and on:
// - a battle frame: engine.step() over a recorded mid-level stretch, against the Box2D
//   step of the same world over the same frames ("per_solver" is the ratio; aim: 2 or less);
// - a whole 3-level stage from scene load to the results ("x_real_time" is frames x 0.02 s
//   over the wall time; aim: 500 or more);
// - the peak resident memory of a "vellicor --battle ... --autopilot --headless" process
//   ("peak_mb"; aim: 40 or less).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "app/battle_run.h"
#include "app/hero_presets.h"
#include "app/run_data_dir.h"
#include "engine/physics/physics_world.h"

namespace {

constexpr std::uint64_t kWarmFrames = 1500;  // into the first level
constexpr std::uint64_t kMeasuredFrames = 1000;

std::unique_ptr<app::RunDataDir> freshBattle(const char* location, std::int32_t stage, const char* hero) {
  auto dir = app::RunDataDir::open("");
  if (!dir || !(*dir)->openPreferences().ok()) return nullptr;
  (void)app::writeHeroPreset(*app::findHeroPreset(hero));
  app::chooseBattle(location, stage);
  return std::move(*dir);
}

// The autopilot's recording of a battle, to the results or `frames`.
vel::InputScript record(const char* location, std::int32_t stage, const char* hero, std::uint64_t frames) {
  auto dir = freshBattle(location, stage, hero);
  app::RunSpec spec;
  spec.seed = 5;
  spec.autopilot = true;
  spec.record = true;
  spec.checks = false;
  spec.maxFrames = frames;
  app::BattleRun run(spec);
  run.runToEnd();
  return *run.result().recording;
}

// A replay of `script` in a fresh directory holding its data.
struct Replay {
  std::unique_ptr<app::RunDataDir> dir;
  std::unique_ptr<app::BattleRun> run;
  Replay(const vel::InputScript& script, bool checks) {
    auto d = app::RunDataDir::open("");
    dir = std::move(*d);
    (void)app::restoreDataDir(script.data);
    (void)dir->openPreferences();
    app::RunSpec spec;
    spec.seed = script.seed;
    spec.date = script.date;
    spec.replay = &script;
    spec.checks = checks;
    run = std::make_unique<app::BattleRun>(spec);
  }
};

void BM_BattleFrame(benchmark::State& state) {
  const bool checks = state.range(0) != 0;
  const vel::InputScript script = record("forest", 4, "mid", kWarmFrames + kMeasuredFrames);
  double stepSeconds = 0, solverSeconds = 0;
  std::uint64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Replay r(script, checks);
    for (std::uint64_t i = 0; i < kWarmFrames; ++i) r.run->step();
    auto& physics = r.run->engine().service<vel::PhysicsWorld>();
    physics.setProfiling(true);
    const double solverBefore = physics.profile().solver;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t i = 0; i < kMeasuredFrames; ++i) r.run->step();
    stepSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    solverSeconds += physics.profile().solver - solverBefore;
    frames += kMeasuredFrames;
    r.run.reset();
    state.ResumeTiming();
  }
  state.counters["frame_us"] = 1e6 * stepSeconds / static_cast<double>(frames);
  state.counters["solver_us"] = 1e6 * solverSeconds / static_cast<double>(frames);
  state.counters["per_solver"] = solverSeconds > 0 ? stepSeconds / solverSeconds : 0;
}
BENCHMARK(BM_BattleFrame)->Arg(0)->Arg(1)->ArgName("checks")->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WholeStage(benchmark::State& state) {
  const bool checks = state.range(0) != 0;
  const vel::InputScript script = record("grassland", 4, "mid", 100'000);
  std::uint64_t frames = 0;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Replay r(script, checks);
    r.run->runToEnd();
    frames += r.run->engine().frameCount();
    r.run.reset();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["frames"] = static_cast<double>(script.frames);
  state.counters["x_real_time"] = static_cast<double>(frames) * 0.02 / seconds;
}
BENCHMARK(BM_WholeStage)->Arg(0)->Arg(1)->ArgName("checks")->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_AutopilotProcessPeakMemory(benchmark::State& state) {
  long peak = 0;
  for (auto _ : state) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      const int devnull = ::open("/dev/null", O_WRONLY);
      ::dup2(devnull, 1);
      ::dup2(devnull, 2);
      ::execl(VELLICOR_BINARY, VELLICOR_BINARY, "--battle", "grassland:4", "--hero", "mid", "--autopilot", "--headless",
              "--seed", "5", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    int status = 0;
    struct rusage u {};
    ::wait4(pid, &status, 0, &u);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the autopilot run failed");
    peak = std::max(peak, u.ru_maxrss);
  }
  state.counters["peak_mb"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(BM_AutopilotProcessPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
