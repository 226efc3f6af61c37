/*
 * Connects the engine to the desktop: the windowed loop, screenshots and fatal messages. Failures
 * come back as a status or false, with no exit from here.
 */
#include "app/window.h"

#include <cstdio>
#include <cstdlib>

#include <SDL.h>

#include "app/stand_ins.h"
#include "engine/base/log.h"
#include "engine/sdl/screenshot.h"
#include "engine/sdl/window.h"

namespace app {

vel::Status runWindowed(vel::Engine& engine, const Options& opts, const volatile std::sig_atomic_t* stop) {
  vel::WindowOptions w;
  w.frames = opts.frames;
  w.stop = stop;
  setUpStandIns(engine, opts, true);
  vel::Status st = vel::runWindow(engine, w);
  // No window opened, so nobody can answer an ad question; the headless defaults go in for a
  // caller that carries on without one. Modes given by --ads stay the same.
  if (!st) setUpStandIns(engine, opts, false);
  return st;
}

bool takeScreenshot(vel::Engine& engine, const std::string& file) {
  if (vel::Status st = vel::saveScreenshot(engine.scene(), file); !st) {
    std::fprintf(stderr, "vellicor: %s\n", st.error().message.c_str());
    return false;
  }
  vel::logInfo("screenshot of frame " + std::to_string(engine.frameCount()) + " saved to " + file);
  return true;
}

void showFatalMessage(const std::string& title, const std::string& text, bool useWindow) {
  // Printed first, so the text is out even if no dialog can appear.
  std::fprintf(stderr, "vellicor: %s: %s\n", title.c_str(), text.c_str());
  if (useWindow && (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")))
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, ("Vellicor: " + title).c_str(), text.c_str(), nullptr);
}

}  // namespace app
