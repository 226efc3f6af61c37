// Holding back what libraries print to stderr while the audio device opens.
#include "engine/sdl/stderr_capture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

TEST(StderrCapture, HoldsBackWhatIsWrittenAndPutsStderrBack) {
  ::testing::internal::CaptureStderr();  // the real stderr, as a player would see it
  std::string held;
  {
    vel::StderrCapture capture;
    std::fprintf(stderr, "ALSA lib pcm.c: Unknown PCM default\n");
    ASSERT_EQ(::write(STDERR_FILENO, "raw write\n", 10), 10);
    held = capture.release();
    EXPECT_EQ(capture.release(), "") << "only once";
    std::fprintf(stderr, "after\n");
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "after\n");
  EXPECT_EQ(held, "ALSA lib pcm.c: Unknown PCM default\nraw write\n");
}

}  // namespace
