/*
 * Collects raw events in a queue and turns them into one snapshot per frame. push only queues an
 * event; beginFrame, run by the frame hook in phase Input, clears last frame's changes and then
 * takes events from the front until the queue is empty or one has to wait. The getters read
 * nothing but that snapshot, so their answers stay the same until the next beginFrame. Touches
 * carry over from frame to frame, as do the held keys.
 */
#include "engine/render/input.h"

#include <algorithm>

#include "engine/base/event_log.h"

#include "engine/core/engine.h"

namespace vel {

const char* toString(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Stationary: return "stationary";
    case TouchPhase::Ended: return "ended";
    case TouchPhase::Canceled: return "canceled";
  }
  return "?";
}

Input::Input(Engine& engine) : engine_(engine) {
  hook_ = engine_.addFrameHook(FramePhase::Input, [this] { beginFrame(); });
}

// The hook captures this, so it must not outlive the object.
Input::~Input() { engine_.removeFrameHook(hook_); }

namespace {
void logInput(const InputEvent& e) {
  if (const auto* d = std::get_if<TouchDownEvent>(&e)) logEvent("down", {d->id, d->position.x, d->position.y});
  else if (const auto* m = std::get_if<TouchMoveEvent>(&e)) logEvent("move", {m->id, m->position.x, m->position.y});
  else if (const auto* u = std::get_if<TouchUpEvent>(&e)) logEvent("up", {u->id, u->position.x, u->position.y});
  else if (const auto* c = std::get_if<TouchCancelEvent>(&e)) logEvent("cancel", {c->id});
  else if (const auto* kd = std::get_if<KeyDownEvent>(&e)) logEvent("keyDown", {kd->key});
  else if (const auto* ku = std::get_if<KeyUpEvent>(&e)) logEvent("keyUp", {ku->key});
  else if (const auto* t = std::get_if<TextEvent>(&e)) logEvent("text", {t->utf8});
  else if (const auto* w = std::get_if<WheelEvent>(&e)) logEvent("wheel", {w->position.x, w->position.y, w->delta});
}
}  // namespace

void Input::push(InputEvent e) {
  // The observer has to run first, since the next line moves the event away.
  if (observer_) observer_(e);
  queue_.push_back(std::move(e));
}

namespace {
bool finished(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }
}  // namespace

void Input::beginFrame() {
  if (feeder_) {
    feeding_ = true;
    // Events pushed by the feeder join the end of the queue and can still be taken in this frame.
    // feeding_ is set around the call so that an observer can tell them from events pushed between
    // frames.
    feeder_();
    feeding_ = false;
  }
  // Touches that ended last frame leave; the others start the frame at rest.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [](const Touch& t) { return finished(t.phase); }),
                 touches_.end());
  // Runs parallel to touches_: before[i] is where touches_[i] stood when the frame started.
  // Whatever adds a touch below must add an entry here too, or the deltas go to the wrong fingers.
  std::vector<Vec2> before;
  for (auto& t : touches_) {
    before.push_back(t.position);
    t.phase = TouchPhase::Stationary;
  }
  down_.clear();
  up_.clear();
  typed_.clear();
  wheels_.clear();

  // Fingers and keys that changed state this frame: a second change waits for the
  // next frame (and so does everything queued after it, to keep the order).
  std::set<int> began, ended;
  auto find = [this](int id) {
    return std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.fingerId == id; });
  };
  while (!queue_.empty()) {
    InputEvent& ev = queue_.front();
    bool defer = false;
    if (auto* d = std::get_if<TouchDownEvent>(&ev)) {
      auto it = find(d->id);
      if (it != touches_.end() && finished(it->phase)) {
        defer = true;  // lifted this frame: the new touch begins next frame
      } else if (it == touches_.end()) {
        touches_.push_back(Touch{d->id, d->position, {}, TouchPhase::Began});
        before.push_back(d->position);
        began.insert(d->id);
      }
      // A second press of a finger already down is ignored.
    } else if (auto* m = std::get_if<TouchMoveEvent>(&ev)) {
      auto it = find(m->id);
      // Moves of one frame merge, the last position winning: from x 10 to 14 and then 20 gives one
      // touch at 20 with a delta of 10. A move of an unknown or finished finger is dropped.
      if (it != touches_.end() && !finished(it->phase)) it->position = m->position;
    } else if (auto* u = std::get_if<TouchUpEvent>(&ev)) {
      auto it = find(u->id);
      if (it != touches_.end() && !finished(it->phase)) {
        if (began.count(u->id)) {
          defer = true;  // began this frame: it ends next frame
        } else {
          it->position = u->position;
          // The touch stays in the list, so this frame still shows it as ended; the next
          // beginFrame removes it.
          it->phase = TouchPhase::Ended;
          ended.insert(u->id);
        }
      }
    } else if (auto* c = std::get_if<TouchCancelEvent>(&ev)) {
      // A cancel carries no position, so the touch keeps its last one.
      auto it = find(c->id);
      if (it != touches_.end() && !finished(it->phase)) {
        if (began.count(c->id))
          defer = true;
        else
          it->phase = TouchPhase::Canceled;
      }
    } else if (auto* k = std::get_if<KeyDownEvent>(&ev)) {
      // The release belongs to this frame, so a new press waits; otherwise getKeyDown and getKeyUp
      // would both be true for the key.
      if (up_.count(k->key)) {
        defer = true;
      } else if (!held_.count(k->key)) {  // key repeats are not new presses
        held_.insert(k->key);
        down_.insert(k->key);
      }
    } else if (auto* k = std::get_if<KeyUpEvent>(&ev)) {
      if (down_.count(k->key)) {
        defer = true;
      } else if (held_.erase(k->key)) {
        // Reached only if the key was held, so a release without a press changes nothing.
        up_.insert(k->key);
      }
    } else if (auto* t = std::get_if<TextEvent>(&ev)) {
      typed_ += t->utf8;
    } else if (auto* w = std::get_if<WheelEvent>(&ev)) {
      wheels_.push_back(*w);
    }
    // The event is not popped, so it is the first one the next frame takes, with all later ones
    // still behind it.
    if (defer) break;
    if (eventLogActive()) logInput(ev);  // as the frame takes it
    queue_.pop_front();
  }

  for (std::size_t i = 0; i < touches_.size(); ++i) {
    Touch& t = touches_[i];
    t.deltaPosition = t.position - before[i];
    // Judged by the net change: a finger that moved and came back within the frame stays
    // Stationary.
    if (t.phase == TouchPhase::Stationary && !(t.deltaPosition == Vec2{})) t.phase = TouchPhase::Moved;
    // A new touch has no previous frame to compare with, so a move queued right behind its press
    // changes the position but gives no delta.
    if (t.phase == TouchPhase::Began) t.deltaPosition = {};
  }
}

bool Input::getKey(std::string_view key) const { return held_.count(key) > 0; }
bool Input::getKeyDown(std::string_view key) const { return down_.count(key) > 0; }
bool Input::getKeyUp(std::string_view key) const { return up_.count(key) > 0; }

// The view points into buttons_, so it is valid only while that entry stays unchanged. An unknown
// button gives an empty view, which the getters below treat as not pressed.
std::string_view Input::keyOf(std::string_view button) const {
  auto it = buttons_.find(button);
  return it == buttons_.end() ? std::string_view{} : std::string_view(it->second);
}
bool Input::getButton(std::string_view b) const {
  auto k = keyOf(b);
  return !k.empty() && held_.count(k);
}
bool Input::getButtonDown(std::string_view b) const {
  auto k = keyOf(b);
  return !k.empty() && getKeyDown(k);
}
bool Input::getButtonUp(std::string_view b) const {
  auto k = keyOf(b);
  return !k.empty() && getKeyUp(k);
}

}  // namespace vel
