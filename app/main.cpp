// The game executable: parses the command line, opens the data directory and the
// preference store, builds the first scene and runs the frame loop, in a window or
// headless.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/options.h"
#include "app/scenes.h"
#include "app/stand_ins.h"
#include "app/window.h"
#include "data/save_file_error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/prefs.h"
#include "engine/base/random.h"
#include "engine/core/engine.h"
#include "engine/core/persistence.h"
#include "services/ad_settings.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

// Runs N frames as fast as possible, or paced at 50 a second until stopped.
void runHeadless(vel::Engine& engine, const app::Options& opts) {
  if (opts.frames) {
    for (std::uint64_t i = 0; i < *opts.frames && !engine.quitRequested() && !g_stop; ++i) engine.step();
    return;
  }
  using clock = std::chrono::steady_clock;
  auto next = clock::now();
  while (!engine.quitRequested() && !g_stop) {
    engine.step();
    next += std::chrono::milliseconds(20);
    std::this_thread::sleep_until(next);
  }
}

int fail(const std::string& message) {
  std::fprintf(stderr, "vellicor: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto parsed = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!parsed) {
    std::fprintf(stderr, "vellicor: %s\n%s", error.c_str(), app::usageText());
    return 2;
  }
  const app::Options& opts = *parsed;
  if (opts.help) {
    std::fputs(app::usageText(), stdout);
    return 0;
  }

  if (!opts.dataDir.empty()) vel::setDataDir(opts.dataDir);
  auto dir = vel::dataDir();
  if (!dir) return fail(dir.error().message);
  auto prefsFile = vel::preferenceFilePath();
  if (!prefsFile) return fail(prefsFile.error().message);
  if (vel::Status st = vel::prefs().open(*prefsFile); !st)
    return fail("cannot start: " + st.error().message + " (the file was left as it is)");

  const std::uint64_t seed = opts.seedGiven
                                 ? opts.seed
                                 : static_cast<std::uint64_t>(
                                       std::chrono::system_clock::now().time_since_epoch().count());
  vel::seedRandom(seed);
  if (vel::Status st = loadAdSettings(); !st) return fail("cannot start: " + st.error().message);

  vel::Engine engine;
  app::setUpStandIns(engine, opts, false);
  app::registerGameScenes(engine);
  vel::attachPreferenceSaving(engine);
  const std::string first = opts.scene.empty() ? app::defaultScene(engine) : opts.scene;
  if (!engine.hasScene(first)) {
    std::fprintf(stderr, "vellicor: no scene named \"%s\"\n%s", first.c_str(), app::usageText());
    return 2;
  }

  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  int code = 0;
  try {
    engine.loadSceneNow(first);
    if (!opts.screenshot.empty()) {
      runHeadless(engine, opts);
      if (!app::takeScreenshot(engine, opts.screenshot)) code = 1;
    } else if (opts.headless || !app::runWindowed(engine, opts, &g_stop)) {
      if (opts.headless) vel::logInfo("running headless");
      runHeadless(engine, opts);
    }
  } catch (const SaveFileError& e) {
    // A save file that cannot be read stops the game; it and everything else stay as they are.
    app::showFatalMessage("a save file cannot be read",
                          std::string(e.what()) + "\nThe game has stopped and left the file untouched.",
                          !opts.headless && opts.screenshot.empty());
    return 1;
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  if (vel::Status st = vel::prefs().save(); !st) return fail(st.error().message);
  return code;
}
