#pragma once
// Input, read once per frame into a snapshot. The window (or a test) pushes raw
// events as they come; at the start of each frame (phase Input) the service turns
// the events waiting so far into this frame's touches, keys, buttons and typed text.
//
//   auto& in = engine.service<vel::Input>();
//   in.touchDown(0, {270, 480});   // a test injects a finger for the next frame
//   engine.step();
//   in.touch(0).phase == vel::TouchPhase::Began
//
// A touch shows every phase it goes through in a frame of its own: a finger put
// down and lifted before a frame runs is Began in that frame and Ended in the next,
// and the same holds for a key pressed and released between two frames. A touch
// stays in the list for the frame in which it ended or was cancelled and is gone in
// the next. Touches are listed in the order they began.
//
// Keys are named in lower case ("space", "escape", "e", "return", "backspace").
// The button "Jump" is the key "space"; the device's back key is "escape".
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace vel {

class Engine;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
const char* toString(TouchPhase p);

struct Touch {
  int fingerId = 0;
  Vec2 position;       // logical screen units, y up
  Vec2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

// Raw events, as a window or a test produces them.
struct TouchDownEvent { int id; Vec2 position; };
struct TouchMoveEvent { int id; Vec2 position; };
struct TouchUpEvent { int id; Vec2 position; };
struct TouchCancelEvent { int id; };
struct KeyDownEvent { std::string key; };
struct KeyUpEvent { std::string key; };
struct TextEvent { std::string utf8; };
struct WheelEvent { Vec2 position; float delta; };  // delta > 0: scrolled up
using InputEvent = std::variant<TouchDownEvent, TouchMoveEvent, TouchUpEvent, TouchCancelEvent,
                                KeyDownEvent, KeyUpEvent, TextEvent, WheelEvent>;

class Input {
 public:
  explicit Input(Engine& engine);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // Feeding (main thread). Events wait until the next frame starts.
  void push(InputEvent e);
  void touchDown(int id, Vec2 p) { push(TouchDownEvent{id, p}); }
  void touchMove(int id, Vec2 p) { push(TouchMoveEvent{id, p}); }
  void touchUp(int id, Vec2 p) { push(TouchUpEvent{id, p}); }
  void touchCancel(int id) { push(TouchCancelEvent{id}); }
  void keyDown(std::string key) { push(KeyDownEvent{std::move(key)}); }
  void keyUp(std::string key) { push(KeyUpEvent{std::move(key)}); }
  void text(std::string utf8) { push(TextEvent{std::move(utf8)}); }
  void wheel(Vec2 p, float delta) { push(WheelEvent{p, delta}); }

  // The snapshot of the current frame.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
  const std::vector<Touch>& touches() const { return touches_; }

  bool getKey(std::string_view key) const;      // held this frame
  bool getKeyDown(std::string_view key) const;  // went down this frame
  bool getKeyUp(std::string_view key) const;    // went up this frame
  // Named buttons ("Jump").
  bool getButton(std::string_view button) const;
  bool getButtonDown(std::string_view button) const;
  bool getButtonUp(std::string_view button) const;
  // The device's back key went down this frame.
  bool backKeyDown() const { return getKeyDown(kBackKey); }
  // Text typed this frame (UTF-8).
  const std::string& typedText() const { return typed_; }
  // Wheel turns this frame, with where the pointer was.
  const std::vector<WheelEvent>& wheels() const { return wheels_; }

  static constexpr std::string_view kBackKey = "escape";

  // Builds the next snapshot from the waiting events (the frame hook calls it).
  void beginFrame();

  // A recorder hears every event as it is pushed; a feeder runs at the start of each
  // snapshot, before the waiting events are taken, and may push the frame's events
  // (a replay). Empty functions remove them.
  void setObserver(std::function<void(const InputEvent&)> observer) { observer_ = std::move(observer); }
  void setFeeder(std::function<void()> feeder) { feeder_ = std::move(feeder); }
  // True while the feeder runs: what it pushes belongs to the frame now starting.
  bool feeding() const { return feeding_; }

 private:
  std::string_view keyOf(std::string_view button) const;

  Engine& engine_;
  int hook_ = -1;
  std::deque<InputEvent> queue_;
  std::vector<Touch> touches_;
  std::set<std::string, std::less<>> held_, down_, up_;
  std::string typed_;
  std::vector<WheelEvent> wheels_;
  std::map<std::string, std::string, std::less<>> buttons_{{"Jump", "space"}};
  std::function<void(const InputEvent&)> observer_;
  std::function<void()> feeder_;
  bool feeding_ = false;
};

}  // namespace vel
