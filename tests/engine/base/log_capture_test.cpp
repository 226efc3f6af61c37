// What a log capture sees: every line while it lives, whatever the level, from any thread.
#include <gtest/gtest.h>

#include <thread>

#include "engine/base/log.h"

namespace {

TEST(LogCapture, SeesEveryLevelOnlyWhileItLivesAndFromAnyThread) {
  const vel::LogLevel was = vel::logLevel();
  vel::setLogLevel(vel::LogLevel::Off);
  vel::logInfo("before");
  std::vector<std::string> lines;
  {
    vel::LogCapture log;
    vel::logDebug("one");
    std::thread([] { vel::logError("two"); }).join();
    vel::logWarn("one");
    lines = log.lines();
    EXPECT_TRUE(log.contains("tw"));
    EXPECT_EQ(log.count("one"), 2);
    log.clear();
    EXPECT_TRUE(log.lines().empty());
  }
  vel::logInfo("after");
  vel::setLogLevel(was);
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "one"}));
}

}  // namespace
