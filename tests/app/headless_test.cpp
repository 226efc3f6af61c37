// The line a headless run starts with.
#include "app/headless.h"

#include <gtest/gtest.h>

namespace {

TEST(HeadlessNotice, SaysWhyThereIsNoWindowAndHowToStop) {
  const struct {
    const char* noWindow;
    bool endsByItself;
    const char* notice;
  } cases[] = {
      {"", true, ""},  // --headless --frames N: nothing to say
      {"", false, "running headless until stopped: press Ctrl-C to quit"},
      {"no display found", true, "no display found; running headless"},
      {"no display found", false, "no display found; running headless until stopped: press Ctrl-C to quit"},
  };
  for (const auto& c : cases) EXPECT_EQ(app::headlessNotice(c.noWindow, c.endsByItself), c.notice);
}

}  // namespace
