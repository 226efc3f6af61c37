/*
 * Turns the span from now to the next midnight or Monday into display text, from the passed time
 * alone.
 */
#include "title/reset_countdown.h"

#include <cstdint>
#include <cstdio>

namespace ResetCountdown {
namespace {

constexpr int64_t kMillisPerSecond = 1000;

// Whole seconds from now until `then`, the part of a second left over dropped.
int64_t wholeSecondsUntil(const vel::DateTime& then, const vel::DateTime& now) {
  return (then.ticks() - now.ticks()) / kMillisPerSecond;
}

// Two is only the minimum width, so 24 hours still prints whole.
std::string twoDigits(int64_t n) {
  char out[24];
  std::snprintf(out, sizeof out, "%02lld", static_cast<long long>(n));
  return out;
}

// Hours come ready-made because daily lets them reach 24 while weekly wraps them into days: 25509
// seconds give 05 minutes and 09 seconds.
std::string clockTime(int64_t hours, int64_t seconds) {
  return twoDigits(hours) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
}

}  // namespace

std::string daily(const vel::DateTime& now) {
  const int64_t left = wholeSecondsUntil(now.date().addDays(1), now);
  return clockTime(left / 3600, left);
}

std::string weekly(const vel::DateTime& now) {
  // With Sunday as 0, Sunday adds 1 day, Monday 7 and Saturday 2.
  const vel::DateTime monday = now.date().addDays((7 - now.dayOfWeek()) % 7 + 1);
  const int64_t left = wholeSecondsUntil(monday, now);
  return std::to_string(left / 86400) + " Days, " + clockTime(left / 3600 % 24, left);
}

}  // namespace ResetCountdown
