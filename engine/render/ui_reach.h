#pragma once
// What a finger can reach on the screen now, as a person sees it: the buttons that are
// active, enabled, interactable and the topmost element at their centre; the scroll
// views and text fields that take a press at their centre. A random player and the
// checks that a screen still has a way out both look at the same list.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/screen.h"
#include "engine/core/object.h"

namespace vel {

class Engine;

struct Reachable {
  enum class Kind { Button, Scroll, Field };
  Kind kind = Kind::Button;
  GameObject* object = nullptr;
  Vec2 centre;  // screen point a tap at the centre presses
  Rect rect;    // its screen rectangle
};

// Empty when the scene has no interface events (no canvas).
std::vector<Reachable> reachableElements(Engine& engine);

// A fingerprint of the reachable buttons (their ids and centres): it changes when a
// button comes, goes or moves.
std::uint64_t reachableFingerprint(const std::vector<Reachable>& elements);

}  // namespace vel
