// The game executable: parses the command line, opens the data directory and the
// preference store, builds the first scene and runs the frame loop, in a window or
// headless.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <signal.h>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/fatal_message.h"
#include "app/headless.h"
#include "app/options.h"
#include "app/play_run_command.h"
#include "app/run_command.h"
#include "app/scenes.h"
#include "app/stand_ins.h"
#include "app/window.h"
#include "engine/base/files.h"
#include "engine/base/folder_lock.h"
#include "engine/base/prefs.h"
#include "engine/base/random.h"
#include "engine/core/engine.h"
#include "engine/core/persistence.h"
#include "lsan_defaults.h"
#include "services/ad_settings.h"
#include "title/cover_settings.h"
#include "worldmap/map_settings.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

// Ctrl-C and SIGTERM ask the frame loop to stop (it saves on the way out). Without
// SA_RESTART a system call that waits when the signal comes returns instead of
// waiting on, so a signal during start-up ends the game too.
void catchStopSignals() {
  struct sigaction sa {};
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;
  ::sigaction(SIGINT, &sa, nullptr);
  ::sigaction(SIGTERM, &sa, nullptr);
}

int fail(const std::string& message) {
  std::fprintf(stderr, "vellicor: %s\n", message.c_str());
  return 1;
}

std::string joined(const std::vector<std::string_view>& names) {
  std::string out;
  for (std::string_view n : names) out += (out.empty() ? "" : ", ") + std::string(n);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto parsed = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!parsed) {
    std::fprintf(stderr, "vellicor: %s\n%s", error.c_str(), app::usageText().c_str());
    return 2;
  }
  const app::Options& opts = *parsed;
  if (opts.help) {
    std::fputs(app::usageText().c_str(), stdout);
    return 0;
  }
  if (opts.monkey) {
    catchStopSignals();
    return app::runMonkeyCommand(opts, &g_stop);
  }
  if (opts.battleRun()) {
    catchStopSignals();
    return opts.soak ? app::runSoakCommand(opts, &g_stop) : app::runBattleCommand(opts, &g_stop);
  }
  const std::vector<std::string_view> scenes = app::sceneNames();
  const std::string first = opts.scene.empty() ? std::string(app::defaultScene()) : opts.scene;
  if (std::find(scenes.begin(), scenes.end(), first) == scenes.end()) {
    std::fprintf(stderr, "vellicor: no scene named \"%s\"; the scenes are: %s\n", first.c_str(),
                 joined(scenes).c_str());
    return 2;
  }

  catchStopSignals();
  if (!opts.dataDir.empty()) vel::setDataDir(opts.dataDir);
  // Held until the game ends: a second game on this folder stops here, touching nothing.
  auto dataDirLock = vel::claimDataDir();
  if (!dataDirLock) {
    app::showFatalMessage("the data directory cannot be used", dataDirLock.error().message,
                          !opts.headless && opts.screenshot.empty());
    return 1;
  }
  auto prefsFile = vel::preferenceFilePath();
  if (!prefsFile) return fail(prefsFile.error().message);
  if (vel::Status st = vel::prefs().open(*prefsFile); !st) {
    const app::FatalMessage m = app::preferenceFailureMessage(st.error());
    app::showFatalMessage(m.title, m.text, !opts.headless && opts.screenshot.empty());
    return 1;
  }

  const std::uint64_t seed = opts.seedGiven
                                 ? opts.seed
                                 : static_cast<std::uint64_t>(
                                       std::chrono::system_clock::now().time_since_epoch().count());
  vel::seedRandom(seed);
  if (vel::Status st = loadAdSettings(); !st) return fail("cannot start: " + st.error().message);
  if (vel::Status st = loadCoverSettings(); !st) return fail("cannot start: " + st.error().message);
  if (vel::Status st = loadMapSettings(); !st) return fail("cannot start: " + st.error().message);

  vel::Engine engine;
  app::setUpStandIns(engine, opts, false);
  app::registerGameScenes(engine);
  vel::attachPreferenceSaving(engine);

  int code = 0;
  try {
    engine.loadSceneNow(first);
    if (!opts.screenshot.empty()) {
      app::runHeadless(engine, opts, &g_stop);
      if (!app::takeScreenshot(engine, opts.screenshot)) code = 1;
    } else {
      std::string noWindow;
      if (!opts.headless) {
        const vel::Status windowed = app::runWindowed(engine, opts, &g_stop);
        if (!windowed) noWindow = windowed.error().message;
      }
      if (opts.headless || !noWindow.empty()) {
        const std::string notice = app::headlessNotice(noWindow, opts.frames.has_value());
        if (!notice.empty()) std::fprintf(stderr, "vellicor: %s\n", notice.c_str());
        app::runHeadless(engine, opts, &g_stop);
      }
    }
  } catch (const SaveFileError& e) {
    // A save file that cannot be read or written stops the game; nothing more is written.
    const app::FatalMessage m = app::saveFailureMessage(e);
    app::showFatalMessage(m.title, m.text, !opts.headless && opts.screenshot.empty());
    return 1;
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  if (vel::Status st = vel::prefs().save(); !st) return fail(st.error().message);
  return code;
}
