#pragma once
// The event system of the interface: each frame, right after the input snapshot, it
// turns the frame's touches into presses, drags and clicks of the elements under
// them (rules in pointer.h), the wheel into scrolls, and typed text into the text
// field that has the focus. A Canvas brings it into its engine; the handlers it
// calls (button methods) run inside the frame's input phase.
#include <map>
#include <optional>

#include "engine/core/scene.h"
#include "engine/render/pointer.h"

namespace vel {

class Engine;
class Input;
class InputField;

class UiEvents {
 public:
  explicit UiEvents(Engine& engine);
  ~UiEvents();
  UiEvents(const UiEvents&) = delete;
  UiEvents& operator=(const UiEvents&) = delete;

  // The topmost element under a screen point that takes taps, or null.
  GameObject* raycast(Vec2 screen) const;
  // The first object from `from` up its parents with an active handler of a kind.
  enum class Kind { Press, Drag, Scroll };
  static GameObject* handlerObject(GameObject* from, Kind kind);
  // With activeOnly false a handler is found even when hidden or disabled: a release
  // and the end of a drag always reach whoever took the press or the drag.
  static PointerHandler* handlerOn(GameObject* o, Kind kind, bool activeOnly = true);

  // The text field that has the focus, if any.
  InputField* focused() const;
  void focus(InputField* field);  // null: no field

  void processFrame();

 private:
  void pointerBegan(int id, Vec2 p);
  void pointerMoved(PointerEvent& e, Vec2 p);
  void pointerEnded(PointerEvent& e, bool canceled);
  template <class F>
  void send(const ObjectRef& target, Kind kind, F&& f, bool activeOnly = true);

  Engine& engine_;
  Input& input_;
  int hook_ = -1;
  std::map<int, PointerEvent> pointers_;
  ObjectRef focused_;
};

}  // namespace vel
