/*
 * Does calendar arithmetic on a count of milliseconds since 0001-01-01 and supplies the current
 * local time through a replaceable clock. Calendar parts become a day number and then
 * milliseconds, and the getters walk the same way back. Additions saturate instead of wrapping.
 * localNow asks whichever clock setClock installed last, or the system clock if there was none.
 */
#include "engine/base/clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <mutex>

namespace vel {

namespace {

constexpr int64_t kMsPerSecond = 1000;
constexpr int64_t kMsPerDay = 86400 * kMsPerSecond;

// C++ division rounds toward zero; this rounds down, so moments before day zero fall on the right
// day. One millisecond before it is day -1, not day 0.
int64_t floorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// For positive b the result lies in 0 to b - 1, even when a is negative.
int64_t floorMod(int64_t a, int64_t b) { return a - floorDiv(a, b) * b; }

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
  // January and February count as the end of the previous year, which puts the leap day last.
  y -= m <= 2;
  const int64_t era = floorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  // Months are counted from March, where five in a row span 153 days. April 1 gives (153 * 1 + 2)
  // / 5 = 31, the days of March.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct Civil {
  int64_t year;
  int month;
  int day;
};

// Inverse of daysFromCivil; takes days since 1970-01-01.
Civil civilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = floorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  // The corrections remove leap days before dividing by 365, so the last day of a leap year is not
  // counted into the next.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (month <= 2), month, day};
}

// Day number of 0001-01-01, our day zero (a Monday).
const int64_t kDayZero = daysFromCivil(1, 1, 1);

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month indexes the table, so it must already be 1 to 12.
int daysInMonth(int y, int m) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// Adds without wrapping: saturates at the ends of the representable range.
int64_t saturatingAdd(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_add_overflow(a, b, &r)) {
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  }
  return r;
}

// Guards the installed pointer, not the clock object behind it.
std::mutex clockMutex;
// Created on first use; callers hold clockMutex.
std::shared_ptr<Clock>& installedClock() {
  static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
  return clock;
}

}  // namespace

// Does not validate: parts out of range carry over. Month 14 of 2023 is February 2024, and day 0
// is the last day of the month before.
DateTime DateTime::fromParts(int year, int month, int day, int hour, int minute, int second) {
  // A month outside 1..12 carries into the year so the day arithmetic stays linear.
  const int64_t m0 = static_cast<int64_t>(month) - 1;
  const int64_t y = static_cast<int64_t>(year) + floorDiv(m0, 12);
  const int64_t m = floorMod(m0, 12) + 1;
  const int64_t days = daysFromCivil(y, m, 1) - kDayZero + (static_cast<int64_t>(day) - 1);
  const int64_t secs = static_cast<int64_t>(hour) * 3600 + static_cast<int64_t>(minute) * 60 + second;
  return DateTime(days * kMsPerDay + secs * kMsPerSecond);
}

bool DateTime::isValidDate(int year, int month, int day) {
  // The month is tested before daysInMonth runs, which keeps its index in range.
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= daysInMonth(year, month);
}

DateTime DateTime::addSeconds(double s) const {
  // Rounds to whole milliseconds, so adding 0.0004 s changes nothing.
  const double ms = std::round(s * 1000.0);
  if (std::isnan(ms)) return *this;
  constexpr double kLimit = 9.0e18;  // inside int64 range
  // Converting a double outside the int64 range is undefined, so huge values never reach the cast
  // below.
  if (ms >= kLimit) return DateTime(saturatingAdd(ms_, std::numeric_limits<int64_t>::max()));
  if (ms <= -kLimit) return DateTime(saturatingAdd(ms_, std::numeric_limits<int64_t>::min()));
  return DateTime(saturatingAdd(ms_, static_cast<int64_t>(ms)));
}

// The product is 64-bit and fits for any int number of days.
DateTime DateTime::addDays(int d) const { return DateTime(saturatingAdd(ms_, d * kMsPerDay)); }

int DateTime::year() const { return static_cast<int>(civilFromDays(floorDiv(ms_, kMsPerDay) + kDayZero).year); }
int DateTime::month() const { return civilFromDays(floorDiv(ms_, kMsPerDay) + kDayZero).month; }
int DateTime::day() const { return civilFromDays(floorDiv(ms_, kMsPerDay) + kDayZero).day; }
int DateTime::hour() const { return static_cast<int>(floorMod(ms_, kMsPerDay) / (3600 * kMsPerSecond)); }
int DateTime::minute() const { return static_cast<int>(floorMod(ms_, 3600 * kMsPerSecond) / (60 * kMsPerSecond)); }
int DateTime::second() const { return static_cast<int>(floorMod(ms_, 60 * kMsPerSecond) / kMsPerSecond); }
int DateTime::millisecond() const { return static_cast<int>(floorMod(ms_, kMsPerSecond)); }

// Sunday is 0 and Saturday 6; day zero gives 1.
int DateTime::dayOfWeek() const {
  // Day zero, 0001-01-01, was a Monday.
  return static_cast<int>(floorMod(floorDiv(ms_, kMsPerDay) + 1, 7));
}

// Midnight of the same day, also for moments before day zero.
DateTime DateTime::date() const { return DateTime(floorDiv(ms_, kMsPerDay) * kMsPerDay); }

// Negative when the first argument is the earlier one.
double secondsBetween(const DateTime& later, const DateTime& earlier) {
  // Difference in whole milliseconds first, then scaled: exact for any realistic span.
  const long double diff = static_cast<long double>(later.ticks()) - static_cast<long double>(earlier.ticks());
  return static_cast<double>(diff / 1000.0L);
}

// Milliseconds are dropped, so parsing the text back gives the start of that second.
std::string formatDateText(const DateTime& t) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", t.month(), t.day(), t.year(), t.hour(),
                t.minute(), t.second());
  return buf;
}

std::optional<DateTime> parseDateText(std::string_view text) {
  // "MM/dd/yyyy HH:mm:ss", every field with exactly its digits.
  static constexpr std::string_view kPattern = "00/00/0000 00:00:00";
  if (text.size() != kPattern.size()) return std::nullopt;
  // Checks digits and separators first, so num can convert without checks.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (kPattern[i] == '0') {
      if (c < '0' || c > '9') return std::nullopt;
    } else if (c != kPattern[i]) {
      return std::nullopt;
    }
  }
  auto num = [&](std::size_t pos, std::size_t len) {
    int v = 0;
    for (std::size_t i = pos; i < pos + len; ++i) v = v * 10 + (text[i] - '0');
    return v;
  };
  const int month = num(0, 2), day = num(3, 2), year = num(6, 4);
  const int hour = num(11, 2), minute = num(14, 2), second = num(17, 2);
  // The pattern lets "02/30/2024" through; without this test fromParts would turn it into March 1.
  if (!DateTime::isValidDate(year, month, day)) return std::nullopt;
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return DateTime::fromParts(year, month, day, hour, minute, second);
}

DateTime SystemClock::now() const {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  const time_t secs = ts.tv_sec;
  tm local{};
  // Splits the time by the system's time zone, so the result is local wall time and can jump when
  // the zone's offset changes.
  localtime_r(&secs, &local);
  const int second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second reads as :59
  return DateTime::fromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                             local.tm_min, second)
      .addSeconds(static_cast<double>(ts.tv_nsec / 1000000) / 1000.0);
}

FakeClock::FakeClock(DateTime t) : t_(t) {}
DateTime FakeClock::now() const { return t_; }
void FakeClock::set(DateTime t) { t_ = t; }
// A negative value moves the time back.
void FakeClock::advanceSeconds(double s) { t_ = t_.addSeconds(s); }

void setClock(std::shared_ptr<Clock> clock) {
  // Null restores the system clock, so the installed pointer is never empty.
  if (!clock) clock = std::make_shared<SystemClock>();
  std::lock_guard lock(clockMutex);
  installedClock() = std::move(clock);
}

DateTime localNow() {
  std::shared_ptr<Clock> clock;
  {
    std::lock_guard lock(clockMutex);
    // The copy keeps the clock alive if another thread replaces it, and now() runs without the
    // lock held.
    clock = installedClock();
  }
  return clock->now();
}

}  // namespace vel
