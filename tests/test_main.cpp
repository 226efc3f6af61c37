/*
 * Saves the error policy found at start for policyAtStart(), then replaces it before the tests
 * run.
 */
#include "tests/test_main.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "lsan_defaults.h"

namespace testmain {
namespace {
vel::ErrorPolicy g_atStart = vel::ErrorPolicy::LogAndContinue;
}  // namespace

vel::ErrorPolicy policyAtStart() { return g_atStart; }

}  // namespace testmain

int main(int argc, char** argv) {
  testmain::g_atStart = vel::errorPolicy();
  vel::setErrorPolicy(vel::ErrorPolicy::Throw);
  // A level set in the environment wins over the default of no log.
  if (!vel::logLevelFromEnvironment()) vel::setLogLevel(vel::LogLevel::Off);
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
