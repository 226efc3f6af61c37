#pragma once
// The energy a retry or the next stage costs after a battle, and where the next stage
// lies. Pure: the controller reads the player record at the tap, takes the cost and
// writes "sel_location" and "sel_stage".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace StageCosts {

// Energy for playing the same stage again: 4 in the weekday dungeons and "metal", 3 on
// stage 20 elsewhere, else 2; 0 with the free-energy flag.
int32_t retryCost(std::string_view location, int gameStage, bool freeEnergy);

// Whether the results offer a next stage: not in the weekday dungeons, "metal" or on
// stage 20 of "cave".
bool hasNextStage(std::string_view location, int gameStage);

// The stage to load next and what it costs.
struct Next {
  std::string location;  // for "sel_location"
  int stage = 1;         // for "sel_stage"
  int32_t cost = 0;
  bool operator==(const Next&) const = default;
};

// The next stage from the results: after stage 20 of a world location before "cave" the
// first stage of the next location, otherwise the next stage number in the same location
// (an event stores it too); 3 energy from stage 19, else 2, 0 with the free-energy flag.
// Nothing where hasNextStage says there is none.
std::optional<Next> nextStage(std::string_view location, int gameStage, bool freeEnergy);

// The next stage paid by a video: the same target for no energy, and no exclusions.
Next freeNextStage(std::string_view location, int gameStage);

}  // namespace StageCosts
