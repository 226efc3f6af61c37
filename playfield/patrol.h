#pragma once
// The monsters' patrols: how far a patrolling monster walks either side of where it
// started, and its step per frame.
#include <optional>
#include <string_view>

namespace playfield {

struct Patrol {
  float halfWidth;  // world units either side of the start
  float step;       // world units per frame
};

// "leftright_small" and "leftright_medium"; any other movement type stands still.
inline std::optional<Patrol> patrolOf(std::string_view movementType) {
  if (movementType == "leftright_small") return Patrol{0.2f, 0.001f};
  if (movementType == "leftright_medium") return Patrol{0.5f, 0.005f};
  return std::nullopt;
}

}  // namespace playfield
