// Window events as the game sees them: the mouse is touch 0 in logical units, keys
// by name, closing the window asks to quit.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/engine.h"
#include "engine/sdl/sdl_input.h"

namespace {

// Feeds hand-made SDL events to SdlInput::handle, with no window opened, and reads the outcome
// from the engine's Input. Each event passes through a Letterbox that turns window pixels into
// logical units. What was fed shows in Input after the next engine.step(), so the tests feed
// first, step, then check. The result of handle tells whether to go on: true for an ordinary
// event, false for a quit.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
  }
  return e;
}

// Only the key symbol is filled in. The scancode and modifiers stay zero, so a mapping based on
// those would not be exercised here.
SDL_Event key(Uint32 type, SDL_Keycode k) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = k;
  return e;
}

TEST(SdlInput, TheLeftButtonIsTouchZeroInLogicalUnits) {
  vel::Engine engine;
  auto& in = engine.service<vel::Input>();
  vel::SdlInput feed;
  const auto box = vel::Letterbox::fit(1080, 1920);  // a window twice the logical size
  EXPECT_TRUE(feed.handle(mouse(SDL_MOUSEMOTION, 10, 10), box, in));  // hovering: no touch
  feed.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 1900), box, in);
  engine.step();
  // Fatal, since the lines below index touch 0.
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touch(0).fingerId, 0);
  EXPECT_EQ(in.touch(0).phase, vel::TouchPhase::Began);
  // At scale 2 with no bars, x is 100 / 2 = 50. Window y runs down and logical y runs up, so y is
  // 960 - 1900 / 2 = 10.
  EXPECT_EQ(in.touch(0).position, (vel::Vec2{50, 10}));
  feed.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_RIGHT), box, in);  // other buttons do nothing
  // Fed in the same frame as the right press, so the checks after the step cover both: the touch
  // has to be at 300 / 2 = 150 and still in progress.
  feed.handle(mouse(SDL_MOUSEMOTION, 300, 1900), box, in);
  engine.step();
  EXPECT_EQ(in.touch(0).phase, vel::TouchPhase::Moved);
  EXPECT_EQ(in.touch(0).position, (vel::Vec2{150, 10}));
  feed.handle(mouse(SDL_MOUSEBUTTONUP, 300, 1900), box, in);
  engine.step();
  EXPECT_EQ(in.touch(0).phase, vel::TouchPhase::Ended);
}

TEST(SdlInput, LosingTheFocusWhilePressedCancelsTheTouch) {
  vel::Engine engine;
  auto& in = engine.service<vel::Input>();
  vel::SdlInput feed;
  const auto box = vel::Letterbox::fit(540, 960);
  feed.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 10), box, in);
  engine.step();
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  // The button is never released in this test, so the focus event alone has to finish the touch,
  // and as Canceled rather than Ended.
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  feed.handle(lost, box, in);
  engine.step();
  EXPECT_EQ(in.touch(0).phase, vel::TouchPhase::Canceled);
}

TEST(SdlInput, KeysByNameAndClosingQuits) {
  vel::Engine engine;
  auto& in = engine.service<vel::Input>();
  vel::SdlInput feed;
  const auto box = vel::Letterbox::fit(540, 960);
  feed.handle(key(SDL_KEYDOWN, SDLK_SPACE), box, in);
  feed.handle(key(SDL_KEYDOWN, SDLK_ESCAPE), box, in);
  feed.handle(key(SDL_KEYDOWN, SDLK_e), box, in);
  // One step makes all three presses visible in the same frame, so none may displace another.
  engine.step();
  EXPECT_TRUE(in.getButtonDown("Jump"));
  EXPECT_TRUE(in.backKeyDown());
  EXPECT_TRUE(in.getKeyDown("e"));
  // The platform's back key shares its name with Escape, so both reach the game as one key.
  EXPECT_EQ(vel::keyName(SDLK_AC_BACK), "escape");
  EXPECT_EQ(vel::keyName(SDLK_RETURN), "return");
  EXPECT_EQ(vel::keyName(SDLK_BACKSPACE), "backspace");
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(feed.handle(quit, box, in));
}

}  // namespace
