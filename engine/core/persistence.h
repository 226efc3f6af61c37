#pragma once
// Ties the preference store to the frame loop: it is saved at every scene load and,
// while it has unsaved changes, at most once a second of game time. Save failures
// are logged (the store keeps its changes and tries again a second later).
#include "engine/core/engine.h"

namespace vel {

void attachPreferenceSaving(Engine& engine);

}  // namespace vel
