#pragma once
// Window events into the input model: the left mouse button is touch 0 (press,
// drag, release; cancelled when the window loses the focus while pressed), keys by
// their lower-case names, typed text and the wheel.
#include <string>

#include "engine/render/input.h"
#include "engine/sdl/letterbox.h"

union SDL_Event;

namespace vel {

// "space", "escape", "return", "backspace", "e", ...; the phone's back key is "escape".
std::string keyName(int sdlKeycode);

class SdlInput {
 public:
  // Feeds one event; false when it asks the game to quit (the window was closed).
  bool handle(const SDL_Event& e, const Letterbox& box, Input& input);

 private:
  bool pressed_ = false;
  Vec2 last_;
};

}  // namespace vel
