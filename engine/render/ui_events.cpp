/*
 * Turns each frame's touches, wheel turns and typed text into calls on interface handlers. A
 * finger goes through pointerBegan, pointerMoved and pointerEnded, its PointerEvent kept in
 * pointers_ under the finger's id from press to release. raycast picks the element, handlerObject
 * climbs to the nearest object that wants the event, and send looks the handler up again at each
 * delivery, since the target may have changed in between. Touches come before typing, so a press
 * can move the focus before the text is handed over.
 */
#include "engine/render/ui_events.h"

#include "engine/core/engine.h"
#include "engine/render/canvas.h"
#include "engine/render/input.h"
#include "engine/render/input_field.h"
#include "engine/render/ui_walk.h"

namespace vel {

UiEvents::UiEvents(Engine& engine) : engine_(engine), input_(engine.service<Input>()) {
  // Registered after the input service's hook, so it reads this frame's snapshot.
  hook_ = engine_.addFrameHook(FramePhase::Input, [this] { processFrame(); });
}

// The hook captures `this`, so it must not outlive the object.
UiEvents::~UiEvents() { engine_.removeFrameHook(hook_); }

namespace {

bool takesTaps(const GameObject& o) {
  if (auto* img = o.getComponent<Image>(); img && img->enabled() && img->raycastTarget) return true;
  if (auto* txt = o.getComponent<Text>(); txt && txt->enabled() && txt->raycastTarget) return true;
  return false;
}

bool wants(const PointerHandler& h, UiEvents::Kind kind) {
  switch (kind) {
    case UiEvents::Kind::Press: return h.handlesPress();
    case UiEvents::Kind::Drag: return h.handlesDrag();
    case UiEvents::Kind::Scroll: return h.handlesScroll();
  }
  return false;
}

}  // namespace

GameObject* UiEvents::raycast(Vec2 p) const {
  GameObject* top = nullptr;
  walkUi(engine_.scene(), [&](const UiVisit& v) {
    if (!takesTaps(v.object)) return;
    if (v.clip && !v.clip->contains(p)) return;
    // walkUi visits parents before children and lower canvases before higher ones, so the last
    // match is the topmost; the walk must run to its end.
    if (v.placement.canvasRect().contains(p)) top = &v.object;
  });
  return top;
}

PointerHandler* UiEvents::handlerOn(GameObject* o, Kind kind, bool activeOnly) {
  if (!o) return nullptr;
  for (auto& c : o->components()) {
    auto* h = dynamic_cast<PointerHandler*>(c.get());
    if (h && (!activeOnly || c->isActiveAndEnabled()) && wants(*h, kind)) return h;
  }
  return nullptr;
}

GameObject* UiEvents::handlerObject(GameObject* from, Kind kind) {
  // A hit on a picture or text inside a button thus counts for the button, as long as nothing
  // nearer handles that kind.
  for (GameObject* o = from; o; o = o->parent())
    if (handlerOn(o, kind)) return o;
  return nullptr;
}

InputField* UiEvents::focused() const {
  GameObject* o = focused_.get();
  InputField* f = o ? o->getComponent<InputField>() : nullptr;
  return f && f->isActiveAndEnabled() ? f : nullptr;  // a hidden field has no focus
}

void UiEvents::focus(InputField* field) {
  GameObject* o = focused_.get();
  InputField* old = o ? o->getComponent<InputField>() : nullptr;
  if (old == field) return;
  // Switched before endEdit runs, so code called from there that asks for the focus sees the new
  // field, not the one being ended.
  focused_ = field ? ObjectRef(&field->gameObject()) : ObjectRef();
  if (old) engine_.guarded("end of text edit", [&] { old->endEdit(); });
}

template <class F>
void UiEvents::send(const ObjectRef& target, Kind kind, F&& f, bool activeOnly) {
  GameObject* o = target.get();
  if (PointerHandler* h = handlerOn(o, kind, activeOnly)) engine_.guarded("interface event", [&] { f(*h); });
}

void UiEvents::pointerBegan(int id, Vec2 p) {
  PointerEvent e;
  e.pointerId = id;
  e.position = e.pressPosition = p;
  GameObject* hit = raycast(p);
  // Press and drag are looked up separately, so a button inside a scroll view can take the press
  // while the view takes the drag.
  e.pointerPress = handlerObject(hit, Kind::Press);
  e.pointerDrag = handlerObject(hit, Kind::Drag);
  pointers_[id] = e;
  PointerEvent& ev = pointers_[id];

  // A press anywhere else takes the focus from a text field.
  InputField* field = ev.pointerPress ? ev.pointerPress->getComponent<InputField>() : nullptr;
  if (focused() && focused() != field) focus(nullptr);

  send(ev.pointerPress, Kind::Press, [&](PointerHandler& h) { h.onPointerDown(ev); });
  send(ev.pointerDrag, Kind::Drag, [&](PointerHandler& h) { h.onInitializePotentialDrag(ev); });
}

void UiEvents::pointerMoved(PointerEvent& e, Vec2 p) {
  e.delta = p - e.position;
  e.position = p;
  // The distance is measured from the press, not from the last position, so many small moves add
  // up to a drag.
  if (!e.dragging && e.pointerDrag && (p - e.pressPosition).length() >= kDragThreshold) {
    e.dragging = true;
    send(e.pointerDrag, Kind::Drag, [&](PointerHandler& h) { h.onBeginDrag(e); });
    // When the drag belongs to another object, the pressed one gets its release now and no click
    // follows. When one object takes both, the press is kept, and pointerEnded may still send it a
    // click.
    if (e.pointerPress && e.pointerPress.id() != e.pointerDrag.id()) {
      send(e.pointerPress, Kind::Press, [&](PointerHandler& h) { h.onPointerUp(e); }, false);
      e.eligibleForClick = false;
      e.pointerPress = ObjectRef();
    }
  }
  // The move that crosses the threshold sends onBeginDrag and then onDrag, with a delta that
  // covers this last step and not the whole way from the press.
  if (e.dragging && !(e.delta == Vec2{})) send(e.pointerDrag, Kind::Drag, [&](PointerHandler& h) { h.onDrag(e); });
}

void UiEvents::pointerEnded(PointerEvent& e, bool canceled) {
  if (e.pointerPress) {
    send(e.pointerPress, Kind::Press, [&](PointerHandler& h) { h.onPointerUp(e); }, false);
    if (!canceled && e.eligibleForClick) {
      // The hit is taken anew after onPointerUp, whose handler may have changed the screen. A
      // finger that slid off the pressed object gives no click.
      GameObject* under = handlerObject(raycast(e.position), Kind::Press);
      if (under && under->id() == e.pointerPress.id())
        send(e.pointerPress, Kind::Press, [&](PointerHandler& h) { h.onPointerClick(e); });
    }
  }
  if (e.dragging) send(e.pointerDrag, Kind::Drag, [&](PointerHandler& h) { h.onEndDrag(e); }, false);
}

void UiEvents::processFrame() {
  for (const Touch& t : input_.touches()) {
    switch (t.phase) {
      case TouchPhase::Began:
        pointerBegan(t.fingerId, t.position);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: {
        auto it = pointers_.find(t.fingerId);
        if (it != pointers_.end() && !(t.position == it->second.position)) pointerMoved(it->second, t.position);
        break;
      }
      case TouchPhase::Ended:
      case TouchPhase::Canceled: {
        auto it = pointers_.find(t.fingerId);
        if (it == pointers_.end()) break;
        // A finger can lift at a place no earlier touch reported. That last step is applied first,
        // and may itself begin a drag.
        if (!(t.position == it->second.position)) pointerMoved(it->second, t.position);
        // The event is copied and its entry erased before the closing handlers run, so
        // pointerEnded does not depend on the map.
        PointerEvent e = it->second;
        pointers_.erase(it);
        pointerEnded(e, t.phase == TouchPhase::Canceled);
        break;
      }
    }
  }
  for (const WheelEvent& w : input_.wheels()) {
    PointerEvent e;
    e.position = w.position;
    e.scrollDelta = w.delta;
    send(ObjectRef(handlerObject(raycast(w.position), Kind::Scroll)), Kind::Scroll,
         [&](PointerHandler& h) { h.onScroll(e); });
  }
  if (focused_ && !focused()) focus(nullptr);  // its field was hidden: the edit ends
  if (InputField* f = focused()) {
    const bool back = input_.getKeyDown("backspace");
    const bool done = input_.getKeyDown("return") || input_.getKeyDown("escape");
    engine_.guarded("text edit", [&] { f->edit(input_.typedText(), back); });
    // Ends the edit after f->edit, so characters typed in the same frame as return still reach the
    // field.
    if (done) focus(nullptr);
  }
}

}  // namespace vel
