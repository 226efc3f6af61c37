/*
 * Runs a callback and logs a std::exception under its label instead of letting it escape, except
 * under ErrorPolicy::Throw.
 */
#pragma once
// Inline parts of engine.h.
#include <exception>
#include <string>

#include "engine/base/log.h"
#include "engine/core/fatal_error.h"

namespace vel {

template <class F>
void Engine::guarded(const char* what, F&& f) {
  try {
    f();
  } catch (const FatalError& e) {
    // Caught ahead of std::exception, its base, so it escapes under either policy until shutdown.
    if (!shuttingDown_) throw;
    logError(std::string(what) + ": " + e.what());
  } catch (const std::exception& e) {
    logError(std::string(what) + ": " + e.what());
    if (policy_ == ErrorPolicy::Throw && !shuttingDown_) throw;
  }
}

}  // namespace vel
