#include "engine/sdl/window.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/url_opener.h"
#include "engine/render/audio.h"
#include "engine/render/frame.h"
#include "engine/render/input.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/painter.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_input.h"

namespace vel {

namespace {

bool headlessDriver(const char* driver) {
  const std::string d = driver ? driver : "";
  return d.empty() || d == "dummy" || d == "offscreen";
}

// The largest whole-pixel portrait size that fits the display (at most 540 x 960).
void initialSize(int& w, int& h) {
  w = static_cast<int>(kScreenWidth);
  h = static_cast<int>(kScreenHeight);
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
  const float fit = std::min(1.0f, std::min(usable.w / kScreenWidth, (usable.h - 40) / kScreenHeight));
  if (fit > 0.2f) {
    w = static_cast<int>(kScreenWidth * fit);
    h = static_cast<int>(kScreenHeight * fit);
  }
}

// On a desktop without DISPLAY or WAYLAND_DISPLAY there is nothing to show a
// window on (unless a video driver is asked for by name).
bool noDisplayInEnvironment() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER");
}

}  // namespace

bool displayAvailable() {
  if (noDisplayInEnvironment()) return false;
  if (SDL_WasInit(SDL_INIT_VIDEO)) return !headlessDriver(SDL_GetCurrentVideoDriver());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const bool ok = !headlessDriver(SDL_GetCurrentVideoDriver());
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return ok;
}

Status runWindow(Engine& engine, const WindowOptions& options) {
  if (noDisplayInEnvironment() && !options.allowInvisible) return Error{"no display found"};
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return Error{std::string("cannot open a window: ") + SDL_GetError()};
  if (headlessDriver(SDL_GetCurrentVideoDriver()) && !options.allowInvisible) {
    // SDL falls back to an invisible video driver when there is no display.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return Error{"no display found"};
  }
  auto fonts = Fonts::open();
  if (!fonts) return fonts.error();

  int w = 0, h = 0;
  initialSize(w, h);
  SDL_Window* window = SDL_CreateWindow("Vellicor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return Error{std::string("cannot open a window: ") + SDL_GetError()};
  SDL_SetWindowMinimumSize(window, 135, 240);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    SDL_DestroyWindow(window);
    return Error{std::string("cannot draw in the window: ") + SDL_GetError()};
  }

  Audio& audio = engine.service<Audio>();
  if (options.audio) {
    if (auto dev = SdlAudio::open())
      audio.setBackend(*dev);
    else
      logWarn("the game runs without audio (" + dev.error().message + ")");
  }

  // Web pages open in the desktop's browser while the window runs.
  UrlOpener& urls = engine.service<UrlOpener>();
  urls.setBackend([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });

  Input& input = engine.service<Input>();
  SdlInput feed;
  SDL_StartTextInput();
  {
    Painter painter(renderer, **fonts);
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 step = freq / Engine::kFramesPerSecond;
    Uint64 next = SDL_GetPerformanceCounter();
    std::uint64_t done = 0;
    bool running = true;
    while (running && !engine.quitRequested() && !(options.stop && *options.stop)) {
      int outW = 0, outH = 0;
      SDL_GetRendererOutputSize(renderer, &outW, &outH);
      int winW = 0, winH = 0;
      SDL_GetWindowSize(window, &winW, &winH);
      // Mouse positions come in window points; with a high-density display the
      // picture has more pixels than points.
      Letterbox pointBox = Letterbox::fit(winW, winH);
      SDL_Event ev;
      while (SDL_PollEvent(&ev))
        if (!feed.handle(ev, pointBox, input)) running = false;
      if (!running) break;

      engine.step();
      painter.paint(buildFrame(engine.scene(), **fonts), outW, outH);
      SDL_RenderPresent(renderer);
      if (options.frames && ++done >= *options.frames) break;

      next += step;
      const Uint64 now = SDL_GetPerformanceCounter();
      if (now < next) {
        SDL_Delay(static_cast<Uint32>((next - now) * 1000 / freq));
      } else if (now - next > step * 5) {
        next = now;  // fell far behind (a debugger, a busy machine): do not race to catch up
      }
    }
  }
  SDL_StopTextInput();
  audio.setBackend(nullptr);  // new sounds go nowhere; playing ones end with their sources
  urls.setBackend(nullptr);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  return {};
}

}  // namespace vel
