/*
 * Runs each dependency check on its own thread and keeps the collection switch and its counters
 * behind one mutex. Threads stay in workers_ until waitForChecks joins them, which the destructor
 * also does, so a callback may use this object until then.
 */
#include "services/analytics_startup.h"

#include "engine/core/engine.h"

namespace sdk {

AnalyticsStartup::AnalyticsStartup(vel::Engine&) {}

AnalyticsStartup::~AnalyticsStartup() { waitForChecks(); }

void AnalyticsStartup::checkAndFixDependencies(std::function<void(DependencyStatus)> then) {
  std::lock_guard lock(mutex_);
  ++checks_;
  // Copied under the lock, so a later setOutcome does not alter a check already started.
  const DependencyStatus outcome = outcome_;
  workers_.emplace_back([then = std::move(then), outcome] { then(outcome); });
}

void AnalyticsStartup::setAnalyticsCollectionEnabled(bool on) {
  std::lock_guard lock(mutex_);
  enabled_ = on;
  ++switches_;
  switchThread_ = std::this_thread::get_id();
}

void AnalyticsStartup::setOutcome(DependencyStatus status) {
  std::lock_guard lock(mutex_);
  outcome_ = status;
}

void AnalyticsStartup::waitForChecks() {
  std::vector<std::thread> running;
  {
    // The lock covers just the swap. Joining under it would deadlock with a callback that calls
    // setAnalyticsCollectionEnabled, which needs the same mutex.
    std::lock_guard lock(mutex_);
    running.swap(workers_);
  }
  for (auto& t : running) t.join();
}

int AnalyticsStartup::checks() const {
  std::lock_guard lock(mutex_);
  return checks_;
}

bool AnalyticsStartup::collectionEnabled() const {
  std::lock_guard lock(mutex_);
  return enabled_;
}

int AnalyticsStartup::collectionSwitches() const {
  std::lock_guard lock(mutex_);
  return switches_;
}

std::thread::id AnalyticsStartup::lastSwitchThread() const {
  std::lock_guard lock(mutex_);
  return switchThread_;
}

AnalyticsStartup& analyticsStartup() { return vel::Engine::current().service<AnalyticsStartup>(); }

}  // namespace sdk
