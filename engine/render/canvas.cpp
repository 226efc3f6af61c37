/*
 * Waking a canvas requests the engine's UiEvents service and ignores the result.
 */
#include "engine/render/canvas.h"

#include "engine/core/engine.h"
#include "engine/render/ui_events.h"

namespace vel {

void Canvas::awake() { gameObject().scene().engine().service<UiEvents>(); }

}  // namespace vel
