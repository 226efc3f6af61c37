/*
 * Carries out enabling, delayed calls and routines for the components of an object and leaves the
 * timing to the engine. A delayed call is checked by name here and then queued in the engine. A
 * routine's frame is owned by its slot here, while the engine keeps the owner and the routine id
 * and comes back through resumeRoutine when the wait is over. Each step that runs ends either by
 * queueing the next one or by destroying the frame.
 */
#include "engine/core/component.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace vel {

Transform& Component::transform() const { return owner_->transform(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  onEnabledChanged();
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

Behaviour::~Behaviour() {
  for (auto& s : routines_)
    if (s.handle) s.handle.destroy();
}

void Behaviour::onEnabledChanged() {
  GameObject& o = gameObject();
  if (o.isDestroyed()) return;
  Engine& engine = o.scene().engine();
  if (enabled() && o.activeInHierarchy()) {
    engine.awakeNowOrLater(*this);
  } else if (!enabled() && enabledNotified_) {
    // Cleared before the hook runs, so that an onDisable which enables the component again can get
    // its matching onEnable.
    enabledNotified_ = false;
    engine.guarded("onDisable", [&] { onDisable(); });
  }
}

const MethodRegistry& Behaviour::methods() const {
  static const MethodRegistry none;
  return none;
}

void Behaviour::invoke(std::string_view method, double seconds) {
  // The name is checked at the call, so a wrong one fails here and not later when the delay has
  // run out.
  if (!methods().find(method)) {
    std::string msg = "invoke: no method \"" + std::string(method) + "\" registered on " +
                      (gameObject().name().empty() ? std::string("object") : gameObject().name());
    logError(msg);
    if (gameObject().scene().engine().errorPolicy() == ErrorPolicy::Throw) throw UnknownMethodError(msg);
    return;
  }
  if (gameObject().isDestroyed()) return;
  gameObject().scene().engine().scheduleInvoke(*this, std::string(method), seconds);
}

void Behaviour::cancelInvoke(std::string_view method) {
  gameObject().scene().engine().cancelInvokes(*this, method);
}

void Behaviour::cancelInvoke() { gameObject().scene().engine().cancelInvokes(*this, ""); }

bool Behaviour::isInvoking(std::string_view method) const {
  return gameObject().scene().engine().hasInvoke(*this, method);
}

bool Behaviour::isInvoking() const { return gameObject().scene().engine().hasInvoke(*this, ""); }

RoutineHandle Behaviour::startRoutine(Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return {};
  if (gameObject().isDestroyed()) {
    h.destroy();
    return {};
  }
  Engine& engine = gameObject().scene().engine();
  const std::uint64_t id = engine.newRoutineId();
  routines_.push_back(RoutineSlot{id, h});
  resumeRoutine(id);  // the first step runs at once
  return RoutineHandle{id};
}

void Behaviour::resumeRoutine(std::uint64_t id) {
  auto it = std::find_if(routines_.begin(), routines_.end(), [&](auto& s) { return s.id == id; });
  if (it == routines_.end() || it->stopped || !it->handle || it->handle.done()) return;
  Routine::Handle h = it->handle;
  // While this is set, stopRoutine and stopAllRoutines only mark the slot, so the lookup after the
  // step finds it again.
  it->running = true;
  // Clears the wait of the previous step, so that the value read after the resume comes from this
  // one.
  h.promise().wait = {};
  h.resume();
  // The slot vector may have grown while the routine ran (it may start others).
  it = std::find_if(routines_.begin(), routines_.end(), [&](auto& s) { return s.id == id; });
  it->running = false;
  // Error and wait are copied out of the promise because destroySlot frees the frame they live in.
  std::exception_ptr error = h.promise().error;
  const RoutineWait wait = h.promise().wait;
  if (it->stopped || h.done() || gameObject().isDestroyed() || wait.kind == RoutineWait::Kind::None) {
    destroySlot(static_cast<std::size_t>(it - routines_.begin()));
  } else {
    gameObject().scene().engine().scheduleResume(*this, id, wait);
  }
  // Reported last, once the slot is settled, since the error policy may throw out of this method.
  if (error) {
    Engine& engine = gameObject().scene().engine();
    engine.guarded("routine", [&] { std::rethrow_exception(error); });
  }
}

void Behaviour::destroySlot(std::size_t index) {
  Routine::Handle h = routines_[index].handle;
  // The slot goes before the frame: destroying a frame runs the destructors of its locals, and a
  // call from one of them must not find a slot with a dying handle.
  routines_.erase(routines_.begin() + static_cast<std::ptrdiff_t>(index));
  if (h) h.destroy();
}

void Behaviour::stopRoutine(RoutineHandle handle) {
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    if (routines_[i].id != handle.id) continue;
    if (routines_[i].running) {
      routines_[i].stopped = true;  // destroyed when its current step returns
    } else {
      destroySlot(i);
    }
    return;
  }
}

void Behaviour::stopAllRoutines() {
  // Runs from the back because destroySlot erases by index and shifts the later slots down.
  for (std::size_t i = routines_.size(); i-- > 0;) {
    if (routines_[i].running) {
      routines_[i].stopped = true;
    } else {
      destroySlot(i);
    }
  }
}

// A routine that stopped itself counts as not running at once, though its slot stays until the
// step returns.
bool Behaviour::isRoutineRunning(RoutineHandle handle) const {
  return std::any_of(routines_.begin(), routines_.end(),
                     [&](auto& s) { return s.id == handle.id && !s.stopped; });
}


}  // namespace vel
