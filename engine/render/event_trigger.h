/*
 * Keeps a list of typed calls and exposes it as a pointer handler. The handles... methods are
 * answered from the entries present at that moment, so an object takes presses, drags or scrolls
 * only after a matching call was added. Each on... method passes its event to run, which picks the
 * calls by type.
 */
#pragma once
// Calls per pointer event on its object, added in code (a button inside a scroll
// view hands its drags on to the scroll view this way).
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/pointer.h"

namespace vel {

// The order matters: handlesPress and handlesDrag test ranges, so PointerDown to PointerClick and
// InitializePotentialDrag to EndDrag must each stay an unbroken group.
enum class EventTriggerType {
  PointerDown, PointerUp, PointerClick,
  InitializePotentialDrag, BeginDrag, Drag, EndDrag,
  Scroll,
};

class EventTrigger : public Behaviour, public PointerHandler {
 public:
  using Call = std::function<void(PointerEvent&)>;
  // Several calls of one type are kept and run in the order they were added.
  void add(EventTriggerType type, Call call) { entries_.push_back({type, std::move(call)}); }

  bool handlesPress() const override;
  bool handlesDrag() const override;
  bool handlesScroll() const override;
  void onPointerDown(PointerEvent& e) override { run(EventTriggerType::PointerDown, e); }
  void onPointerUp(PointerEvent& e) override { run(EventTriggerType::PointerUp, e); }
  void onPointerClick(PointerEvent& e) override { run(EventTriggerType::PointerClick, e); }
  void onInitializePotentialDrag(PointerEvent& e) override { run(EventTriggerType::InitializePotentialDrag, e); }
  void onBeginDrag(PointerEvent& e) override { run(EventTriggerType::BeginDrag, e); }
  void onDrag(PointerEvent& e) override { run(EventTriggerType::Drag, e); }
  void onEndDrag(PointerEvent& e) override { run(EventTriggerType::EndDrag, e); }
  void onScroll(PointerEvent& e) override { run(EventTriggerType::Scroll, e); }

 private:
  struct Entry {
    EventTriggerType type;
    Call call;
  };
  bool has(EventTriggerType a, EventTriggerType b) const;
  void run(EventTriggerType type, PointerEvent& e);
  std::vector<Entry> entries_;
};

}  // namespace vel
