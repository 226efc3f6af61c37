/*
 * Tells which kinds of event have an entry and runs the calls matching the event that came.
 */
#include "engine/render/event_trigger.h"

namespace vel {

// Both ends count, in the declaration order of EventTriggerType.
bool EventTrigger::has(EventTriggerType a, EventTriggerType b) const {
  for (auto& e : entries_)
    if (e.type >= a && e.type <= b) return true;
  return false;
}

bool EventTrigger::handlesPress() const { return has(EventTriggerType::PointerDown, EventTriggerType::PointerClick); }
bool EventTrigger::handlesDrag() const { return has(EventTriggerType::InitializePotentialDrag, EventTriggerType::EndDrag); }
bool EventTrigger::handlesScroll() const { return has(EventTriggerType::Scroll, EventTriggerType::Scroll); }

void EventTrigger::run(EventTriggerType type, PointerEvent& e) {
  // Works on a copy, because a call may add entries and so reallocate the vector; an added entry
  // first runs on the next event.
  const auto copy = entries_;
  for (auto& entry : copy)
    if (entry.type == type) entry.call(e);
}

}  // namespace vel
