/*
 * Translates SDL events into calls on the input model, one event at a time. Pointer positions pass
 * through the letterbox, which must be fitted to the same units the mouse events use. pressed_
 * pairs each touchDown() with one touchUp() or touchCancel(), and last_ keeps the pointer's place
 * for wheel events.
 */
#include "engine/sdl/sdl_input.h"

#include <SDL2/SDL.h>

#include <cctype>

namespace vel {

std::string keyName(int sdlKeycode) {
  if (sdlKeycode == SDLK_AC_BACK) return std::string(Input::kBackKey);
  std::string n = SDL_GetKeyName(static_cast<SDL_Keycode>(sdlKeycode));
  // The unsigned char cast matters: tolower() is undefined for negative values, which bytes of
  // non-ASCII key names can be.
  for (auto& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return n;
}

bool SdlInput::handle(const SDL_Event& e, const Letterbox& box, Input& input) {
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && pressed_) {
        // With pressed_ cleared, the button release that may still follow sends no touchUp() after
        // the cancel.
        pressed_ = false;
        input.touchCancel(0);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      last_ = box.toLogical({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      if (e.button.button == SDL_BUTTON_LEFT && !pressed_) {
        pressed_ = true;
        input.touchDown(0, last_);
      }
      break;
    case SDL_MOUSEMOTION:
      // Tracked even with no button down, so that the wheel acts where the pointer is.
      last_ = box.toLogical({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      if (pressed_) input.touchMove(0, last_);
      break;
    case SDL_MOUSEBUTTONUP:
      last_ = box.toLogical({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      if (e.button.button == SDL_BUTTON_LEFT && pressed_) {
        pressed_ = false;
        input.touchUp(0, last_);
      }
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.y != 0) input.wheel(last_, static_cast<float>(e.wheel.y));
      break;
    case SDL_KEYDOWN:
      input.keyDown(keyName(e.key.keysym.sym));
      break;
    case SDL_KEYUP:
      input.keyUp(keyName(e.key.keysym.sym));
      break;
    case SDL_TEXTINPUT:
      input.text(e.text.text);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace vel
