#pragma once
// Input scripts: the raw input events of a run, frame by frame, with what the run started
// from, as a versioned text file. A recorder hears the events pushed into vel::Input and
// notes the frame that takes each; a replayer pushes them again before the same frames,
// so a run replays exactly from its script.
//
//   vellicor-input 1
//   seed 17
//   date 06/14/2025 18:00:00
//   scene BattleScene
//   ads watch
//   data player.wps BASE64            (the starting data directory, one line a file)
//   f 12 down 0 270 480.5             (down|move|up ID X Y, cancel ID)
//   f 13 key escape down              (key NAME down|up)
//   f 14 text BASE64                  (typed UTF-8)
//   f 15 wheel 270 480 1              (wheel X Y DELTA)
//   end 1234 0123456789abcdef         (the frames run and the event log's hash)
//
// A script is outside input: the reader refuses anything else with "FILE:LINE: reason".
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/result.h"
#include "engine/render/input.h"

namespace vel {

struct ScriptedEvent {
  std::uint64_t frame = 0;  // the frame whose snapshot takes it
  InputEvent event;
};

struct InputScript {
  static constexpr std::size_t kMaxDataBytes = 1 << 20;     // each data file
  static constexpr std::size_t kMaxEvents = 2'000'000;
  static constexpr std::uint64_t kMaxFrames = 1'000'000'000;
  static constexpr float kMaxCoordinate = 100'000;          // positions and wheel turns
  static constexpr int kMaxFingers = 10;                     // touch ids 0..9
  static constexpr std::size_t kMaxTextBytes = 1024;

  std::uint64_t seed = 0;
  std::string date;   // "MM/dd/yyyy HH:mm:ss"
  std::string scene;  // the first scene
  std::string ads;    // the stand-in ads' modes as the command line takes them
  std::vector<std::pair<std::string, std::string>> data;  // file name, contents
  std::vector<ScriptedEvent> events;
  std::uint64_t frames = 0;
  std::uint64_t hash = 0;
};

// The file names a script's data lines may carry: the ten save files and the preferences.
bool scriptDataName(std::string_view name);

std::string writeInputScript(const InputScript& script);
// `file` names the script in error messages; more than `maxEvents` events are refused.
Result<InputScript> readInputScript(std::string_view text, std::string_view file,
                                    std::size_t maxEvents = InputScript::kMaxEvents);

// Notes every event pushed into the engine's input with the frame that takes it.
class InputRecorder {
 public:
  explicit InputRecorder(Engine& engine);
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;
  const std::vector<ScriptedEvent>& events() const { return events_; }

 private:
  Engine& engine_;
  std::vector<ScriptedEvent> events_;
};

// Pushes a script's events into the engine's input at the start of their frames.
class InputReplayer {
 public:
  InputReplayer(Engine& engine, std::vector<ScriptedEvent> events);
  ~InputReplayer();
  InputReplayer(const InputReplayer&) = delete;
  InputReplayer& operator=(const InputReplayer&) = delete;
  bool done() const { return next_ >= events_.size(); }

 private:
  Engine& engine_;
  std::vector<ScriptedEvent> events_;
  std::size_t next_ = 0;
};

}  // namespace vel
