#pragma once
// The game without a window: the frames of --frames as fast as they go, or 50 frames a
// second until the game quits or `stop` is raised (Ctrl-C).
#include <csignal>
#include <string>
#include <string_view>

#include "app/options.h"
#include "engine/core/engine.h"

namespace app {

// The one line a headless run starts with: why there is no window, when one was
// wanted, and how to stop a run that does not end by itself ("" when there is neither).
std::string headlessNotice(std::string_view noWindowReason, bool endsByItself);

void runHeadless(vel::Engine& engine, const Options& opts, const volatile std::sig_atomic_t* stop);

}  // namespace app
