/*
 * Forwards a button's drag and wheel events to the map's scroll view, by adding one handler per
 * event type to the button's event trigger.
 */
#include "worldmap/propogate_drag.h"

#include "engine/core/scene.h"
#include "engine/render/event_trigger.h"
#include "engine/render/scroll_view.h"

void PropogateDrag::start() {
  const auto views = gameObject().scene().findGameObjectsWithTag("scrollView");
  if (views.empty()) return;
  scrollView = views.front()->getComponent<vel::ScrollView>();
  if (!scrollView) return;
  auto* trigger = gameObject().getComponent<vel::EventTrigger>();
  // A trigger already on the object is kept and added to.
  if (!trigger) trigger = &gameObject().addComponent<vel::EventTrigger>();
  vel::ComponentRef<vel::ScrollView> view(scrollView);
  using T = vel::EventTriggerType;
  using Handler = void (vel::ScrollView::*)(vel::PointerEvent&);
  const std::pair<T, Handler> entries[] = {
      {T::BeginDrag, &vel::ScrollView::onBeginDrag},
      {T::Drag, &vel::ScrollView::onDrag},
      {T::EndDrag, &vel::ScrollView::onEndDrag},
      {T::InitializePotentialDrag, &vel::ScrollView::onInitializePotentialDrag},
      {T::Scroll, &vel::ScrollView::onScroll},
  };
  for (const auto& [type, handler] : entries)
    trigger->add(type, [view, handler](vel::PointerEvent& e) {
      // The view is looked up again at each event, so events that arrive once it is gone do
      // nothing.
      if (vel::ScrollView* v = view.get()) (v->*handler)(e);
    });
}
