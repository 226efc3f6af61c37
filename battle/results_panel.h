#pragma once
// What the results panel shows besides the earnings: the found items in their boxes,
// the next-stage button's sprite and the event-shard display of the month.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/result_slots.h"

namespace ResultsPanel {

// The catalogue ids the boxes show, in slot order; a slot that is empty or holds an id
// outside the catalogue shows nothing and takes no box.
std::vector<int32_t> shownItems(const ResultSlots::Slots& slots);

// x offsets of boxes 1..4 from their places in the scene for `filled` items; nothing
// for a hidden box (0 or fewer: all hidden; 4 or more: the four-box row).
std::array<std::optional<int>, 4> boxOffsets(int filled);

// The next-stage button's sprite: "buttonDisabled" where there is no next stage, else "buttonEnabledYellow".
std::string_view nextStageSprite(std::string_view location, int gameStage);

// The shard picture of local month 1..12: "halloweenShard" in October and November,
// "chineseAngpao" in February; nothing (the display hidden) in the other months.
std::optional<std::string_view> shardPicture(int month);

// The shard count's text: "x" and the count.
std::string shardText(int32_t totalShard);

}  // namespace ResultsPanel
