#pragma once
// The desktop window: a portrait, resizable, letter-boxed view of the logical
// screen, run at 50 frames a second. Mouse, keys and closing the window come in as
// input; frames are painted with the stand-ins; sounds play as tones.
#include <csignal>
#include <cstdint>
#include <optional>

#include "engine/base/result.h"

namespace vel {

class Engine;

struct WindowOptions {
  std::optional<std::uint64_t> frames;           // stop after this many frames
  const volatile std::sig_atomic_t* stop = nullptr;  // raised from outside: stop
  bool audio = true;
  bool allowInvisible = false;  // also run on SDL's invisible drivers (for tests)
};

// Whether a window can be opened here (a display to talk to).
bool displayAvailable();

// Runs frames until the game quits, the window is closed, `stop` is raised or the
// frames are done. Fails before the first frame when no window can be opened; a
// missing audio device only leaves the game silent.
Status runWindow(Engine& engine, const WindowOptions& options);

}  // namespace vel
