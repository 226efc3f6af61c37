#pragma once
// The game in a window, and pictures of a frame.
#include <csignal>
#include <string>

#include "app/options.h"
#include "engine/base/result.h"
#include "engine/core/engine.h"

namespace app {

// Runs the frame loop in a window until the game quits, the window is closed, `stop`
// is raised or --frames are done. Fails, before any frame ran, when no window can be
// opened here.
vel::Status runWindowed(vel::Engine& engine, const Options& opts, const volatile std::sig_atomic_t* stop);

// Shows a stop message in a dialog box when a display is there (and always on stderr).
void showFatalMessage(const std::string& title, const std::string& text, bool useWindow);

// Saves the scene as it stands as a PNG; false with a message when it cannot.
bool takeScreenshot(vel::Engine& engine, const std::string& file);

}  // namespace app
