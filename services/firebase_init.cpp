/*
 * Starts a check whose callback holds the service by reference, which works because the service's
 * destructor joins its workers.
 */
#include "services/firebase_init.h"

#include "engine/core/engine.h"
#include "services/analytics_startup.h"

void FirebaseInit::start() {
  sdk::AnalyticsStartup& analytics = gameObject().scene().engine().service<sdk::AnalyticsStartup>();
  analytics.checkAndFixDependencies(
      [&analytics](sdk::DependencyStatus) { analytics.setAnalyticsCollectionEnabled(true); });
}
