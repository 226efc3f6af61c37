#pragma once
// The stage buttons as one family: what each of the 140 operations passes to the shared
// stage tap. Stage 20 of the first three locations costs 3 energy, every other map
// stage 2 (also stage 20 of locations 4 to 7).
#include <cstdint>

namespace StageFamily {

inline constexpr int kStageCount = 140;

struct StageButton {
  int location = 0;  // location index 1..7
  int stage = 0;     // stage within the location 1..20
  int32_t cost = 0;  // energy
};

// The button of global stage number 1..140; all zero outside.
StageButton button(int global);

}  // namespace StageFamily
