#pragma once
// Our stand-in for the second analytics SDK (started by FirebaseInit): an asynchronous
// dependency check whose completion runs on a worker thread, and the switch that lets
// it collect. The switch may be set from any thread.
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vel {
class Engine;
}

namespace sdk {

enum class DependencyStatus { Available, UnavailableOther };

class AnalyticsStartup {
 public:
  explicit AnalyticsStartup(vel::Engine& engine);
  ~AnalyticsStartup();  // waits for the checks still running
  AnalyticsStartup(const AnalyticsStartup&) = delete;
  AnalyticsStartup& operator=(const AnalyticsStartup&) = delete;

  // Starts the check; `then` runs on the check's worker thread with its outcome.
  void checkAndFixDependencies(std::function<void(DependencyStatus)> then);
  void setAnalyticsCollectionEnabled(bool on);

  // The outcome of the checks that follow (available by default).
  void setOutcome(DependencyStatus status);
  // Waits until every check started so far has completed (tests).
  void waitForChecks();
  int checks() const;
  bool collectionEnabled() const;
  int collectionSwitches() const;  // calls of setAnalyticsCollectionEnabled
  std::thread::id lastSwitchThread() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::thread> workers_;
  DependencyStatus outcome_ = DependencyStatus::Available;
  int checks_ = 0;
  bool enabled_ = false;
  int switches_ = 0;
  std::thread::id switchThread_;
};

// The current engine's analytics start-up SDK.
AnalyticsStartup& analyticsStartup();

}  // namespace sdk
