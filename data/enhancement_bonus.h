#pragma once
// The stat bonus an enhanced item adds on top of its own bonuses.
#include <cstdint>
#include <string_view>

namespace SaveSystem {

// Bonus for stat `type` ("hp", "atk", "def", "spd") of an item of grade "1".."5" at
// enhancement level `plus`; 0 for any other grade or stat. Reads and writes nothing.
// The level comes from a save file and may be anything: the result saturates to int32.
int32_t getStatusAddedPlus(std::string_view type, std::string_view grade, int32_t plus);

}  // namespace SaveSystem
