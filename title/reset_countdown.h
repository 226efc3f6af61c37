#pragma once
// The time left until the quests' next resets, as the quest screen shows it. Only a
// display: the resets themselves run in the menu header when a menu scene starts.
//
//   ResetCountdown::daily(now)    // "07:05:09" to the coming midnight
//   ResetCountdown::weekly(now)   // "2 Days, 07:05:09" to the coming Monday 00:00
#include <string>

#include "engine/base/clock.h"

namespace ResetCountdown {

// Whole hours, minutes and seconds until tomorrow 00:00 (at exactly midnight "24:00:00").
std::string daily(const vel::DateTime& now);
// Days, hours, minutes and seconds until the next Monday 00:00: seven days ahead on a
// Monday ("7 Days, 00:00:00" at exactly its midnight).
std::string weekly(const vel::DateTime& now);

}  // namespace ResetCountdown
