/*
 * Carries out a single battle run, live or from a script, and the soak. runBattleCommand settles
 * the data directory, fills a RunSpec, steps a BattleRun in a window or headless, and then turns
 * the result into files, messages and an exit code. runSoakCommand passes its seeds to runSoak and
 * reports the summary. Exit code 2 stands for a usage error and 1 for a run that failed.
 */
#include "app/run_command.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/battle_run.h"
#include "app/hero_presets.h"
#include "app/run_data_dir.h"
#include "app/soak.h"
#include "app/window.h"
#include "data/save_file_error.h"
#include "engine/base/files.h"
#include "engine/base/prefs.h"
#include "playfield/level_tables.h"

namespace app {
namespace {

int usage(const std::string& message) {
  std::fprintf(stderr, "vellicor: %s\n", message.c_str());
  return 2;
}

int failure(const std::string& message) {
  std::fprintf(stderr, "vellicor: %s\n", message.c_str());
  return 1;
}

// Splits the text as parseAdModes does but also refuses ask, so a script that holds it ends as a
// failure before a frame is run.
std::optional<std::array<sdk::AdMode, 3>> adModes(const std::string& text) {
  std::array<sdk::AdMode, 3> modes{};
  std::size_t start = 0;
  std::vector<std::string> parts;
  while (true) {
    const auto comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (parts.size() != 1 && parts.size() != 3) return std::nullopt;
  for (std::size_t i = 0; i < 3; ++i) {
    auto m = sdk::parseAdMode(parts[parts.size() == 1 ? 0 : i]);
    if (!m || *m == sdk::AdMode::Ask) return std::nullopt;  // nobody answers a question in a script
    modes[i] = *m;
  }
  return modes;
}

}  // namespace

long peakKilobytes() {
  // Starts zeroed, so a failed call gives 0. On Linux ru_maxrss is the peak of the whole process
  // in kilobytes, so it does not go down again between battles.
  struct rusage u {};
  ::getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

int runBattleCommand(const Options& opts, const volatile std::sig_atomic_t* stop) {
  // The script first: a missing one is a usage error, a bad one a failure.
  std::optional<vel::InputScript> script;
  if (!opts.replay.empty()) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(opts.replay, ec)) return usage("no script file " + opts.replay);
    auto read = vel::readWholeFile(opts.replay, 256u * 1024u * 1024u);
    if (!read) return failure(read.error().message);
    auto parsed = vel::readInputScript(read->bytes, opts.replay);
    if (!parsed) return failure(parsed.error().message);
    script = std::move(*parsed);
  }

  // An autopilot or replay run without --data-dir gets a fresh directory, so it does not start
  // from the saves in the default one or change them. A plain --battle does use the default
  // directory.
  const bool fresh = (opts.autopilot || script) && opts.dataDir.empty();
  auto dir = RunDataDir::open(fresh ? "" : (opts.dataDir.empty() ? vel::chosenDataDir().string() : opts.dataDir));
  if (!dir) return failure(dir.error().message);
  // Has to come before restoreDataDir, which puts the script's own data into the directory. The
  // preferences are opened after both.
  if ((!opts.hero.empty() || script) && dataDirHoldsSaves())
    return usage("the data directory " + (*dir)->path().string() +
                 " already holds save files; a hero preset or a replay needs an empty one");
  if (script)
    if (vel::Status st = restoreDataDir(script->data); !st) return failure(st.error().message);
  if (vel::Status st = (*dir)->openPreferences(); !st) return failure(st.error().message);

  RunSpec spec;
  if (script) {
    spec.scene = script->scene;
    spec.seed = script->seed;
    spec.date = script->date;
    const auto ads = adModes(script->ads);
    if (!ads) return failure(opts.replay + ":5: unknown ads modes \"" + script->ads + "\"");
    spec.ads = *ads;
    // Points into the local script, which is declared ahead of the run and so outlives it.
    spec.replay = &*script;
  } else {
    std::string_view hero = opts.hero;
    if (hero.empty() && fresh) hero = "new";  // the autopilot's own directory: the first-run hero past the tutorial
    // The hero name was checked by parseOptions or is the preset "new", so the lookup below is
    // dereferenced directly.
    try {
      if (!hero.empty())
        if (vel::Status st = writeHeroPreset(*findHeroPreset(hero)); !st) return usage(st.error().message);
      chooseBattle(opts.battleLocation, opts.battleStage);
    } catch (const std::exception& e) {
      return failure(e.what());
    }
    // Without --seed a battle run starts from seed 0, so repeated runs share the same seed.
    spec.seed = opts.seedGiven ? opts.seed : 0;
    if (!opts.date.empty()) spec.date = opts.date;
    if (opts.ads) {
      // An autopilot run has nobody to answer the question, and adModes would refuse the recorded
      // script at its replay.
      for (sdk::AdMode m : *opts.ads)
        if (m == sdk::AdMode::Ask && (opts.autopilot || !opts.record.empty()))
          return usage("--ads ask cannot be answered in an autopilot run or a recording");
      spec.ads = *opts.ads;
    }
    spec.autopilot = opts.autopilot;
    spec.record = !opts.record.empty();
  }
  std::ofstream lines;
  if (!opts.eventLog.empty()) {
    lines.open(opts.eventLog, std::ios::binary | std::ios::trunc);
    if (!lines) return failure("cannot write the event log " + opts.eventLog);
    spec.eventLines = &lines;
  }
  if (opts.frames) spec.maxFrames = *opts.frames;

  RunResult result;
  try {
    BattleRun run(spec);
    bool windowed = false;
    if (!opts.headless) {
      Options w = opts;
      w.ads = spec.ads;
      // The frame limit stays with the run through spec.maxFrames; the hook below ends the window
      // when the run is over.
      w.frames.reset();
      const int hook = run.engine().addFrameHook(vel::FramePhase::AfterFrame, [&run] {
        if (run.over()) run.engine().quit();
      });
      const vel::Status st = runWindowed(run.engine(), w, stop);
      // The hook refers to the local run, so it must not stay behind on the engine once the window
      // is done.
      run.engine().removeFrameHook(hook);
      windowed = st.ok();
      if (!st) std::fprintf(stderr, "vellicor: %s; running headless\n", st.error().message.c_str());
    }
    // Also the way on when the window reports an error: the same run is stepped headless until it
    // is over or stop is set.
    if (!windowed)
      while (!run.over() && !*stop) run.step();
    result = run.result();
  } catch (const SaveFileError& e) {
    return failure(e.what());
  } catch (const std::exception& e) {
    return failure(e.what());
  }
  std::printf("%s\n", result.line().c_str());
  std::fflush(stdout);
  if (!(*dir)->temporary())
    if (vel::Status st = vel::prefs().save(); !st) return failure(st.error().message);
  // Written before the checks below can return, so that a blocked or breached run still leaves its
  // script.
  if (result.recording) {
    if (vel::Status st = vel::writeFileAtomic(opts.record, vel::writeInputScript(*result.recording)); !st)
      return failure(st.error().message);
  }
  if (!result.blockedAt.empty()) {
    std::fprintf(stderr, "vellicor: the autopilot is blocked at %s: nothing to tap for 30 seconds\n",
                 result.blockedAt.c_str());
    return 1;
  }
  if (result.breach) {
    std::fprintf(stderr, "vellicor: %s\n", result.breach->describe().c_str());
    return 1;
  }
  // Frame count and hash both have to agree: a replay that ends at another frame, or at the same
  // frame with another hash, gives 1.
  if (script && (result.frames != script->frames || result.hash != script->hash)) {
    char want[17], got[17];
    std::snprintf(want, sizeof want, "%016llx", static_cast<unsigned long long>(script->hash));
    std::snprintf(got, sizeof got, "%016llx", static_cast<unsigned long long>(result.hash));
    return failure("the replay of " + opts.replay + " ended at frame " + std::to_string(result.frames) + " with hash " +
                   got + ", the script at frame " + std::to_string(script->frames) + " with " + want);
  }
  return 0;
}

int runSoakCommand(const Options& opts, const volatile std::sig_atomic_t* stop) {
  if (!opts.dataDir.empty()) return usage("--soak makes a fresh data directory for every battle; --data-dir does not apply");
  const std::uint64_t first = opts.seedGiven ? opts.seed : 0;
  SoakSummary summary = runSoak(
      soakPlan(), first, *opts.soak,
      [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
      },
      stop);
  // Runs before the summary is printed and the failures are looked at, so that a failure it adds
  // counts towards the exit code.
  summary.checkLayouts(playfield::LevelTables::allLayoutPaths());
  std::printf("%s\n", summary.text(peakKilobytes()).c_str());
  for (const std::string& f : summary.failures) std::fprintf(stderr, "vellicor: soak failed: %s\n", f.c_str());
  return summary.failures.empty() ? 0 : 1;
}

}  // namespace app
