// The window loop on SDL's in-memory video driver: frames run, keys reach the
// game, closing the window ends the loop.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/render/canvas.h"
#include "engine/render/input.h"
#include "engine/sdl/window.h"

namespace {

struct JumpCounter : vel::Behaviour {
  int jumps = 0, frames = 0;
  void update() override {
    ++frames;
    if (gameObject().scene().engine().service<vel::Input>().getButtonDown("Jump")) ++jumps;
    if (frames == 2) {
      SDL_Event e{};
      e.type = SDL_KEYDOWN;
      e.key.keysym.sym = SDLK_SPACE;
      SDL_PushEvent(&e);
    }
    if (frames == 4) {
      SDL_Event q{};
      q.type = SDL_QUIT;
      SDL_PushEvent(&q);
    }
  }
};

TEST(Window, RunsFramesFeedsKeysAndStopsWhenClosed) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);  // windows in memory only; no display, no GPU driver
  vel::Engine engine;
  auto& counter = engine.scene().createObject("counter").addComponent<JumpCounter>();
  engine.scene().createObject("Canvas").addComponent<vel::Canvas>();
  vel::WindowOptions opts;
  opts.frames = 100;
  opts.audio = false;
  opts.allowInvisible = true;
  const vel::Status st = vel::runWindow(engine, opts);
  ASSERT_TRUE(st.ok()) << st.error().message;
  EXPECT_EQ(counter.jumps, 1);
  EXPECT_EQ(counter.frames, 4);  // closed after the fourth frame, long before the hundredth
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(Window, AnInvisibleDriverIsNoDisplay) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  EXPECT_FALSE(vel::displayAvailable());
  vel::Engine engine;
  vel::WindowOptions opts;
  opts.frames = 1;
  EXPECT_FALSE(vel::runWindow(engine, opts).ok());
  EXPECT_EQ(engine.frameCount(), 0u);
}

}  // namespace
