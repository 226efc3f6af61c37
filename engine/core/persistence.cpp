/*
 * Registers two frame hooks that write the preference store and turn a failed Status into a log
 * line.
 */
#include "engine/core/persistence.h"

#include "engine/base/log.h"
#include "engine/base/prefs.h"

namespace vel {

void attachPreferenceSaving(Engine& engine) {
  engine.addFrameHook(FramePhase::SceneLoaded, [] {
    if (Status st = prefs().save(); !st) logError("saving preferences: " + st.error().message);
  });
  // Captures the engine by reference to read its time at each call.
  engine.addFrameHook(FramePhase::AfterFrame, [&engine] {
    if (Status st = prefs().saveIfDue(engine.time()); !st) logError("saving preferences: " + st.error().message);
  });
}

}  // namespace vel
