#pragma once
// Local (naive, no time zone) date-time, its text form, and an injectable clock.
#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vel {

// A local date-time with millisecond resolution: milliseconds since
// 0001-01-01 00:00:00 in the proleptic Gregorian calendar.
class DateTime {
 public:
  DateTime() = default;  // 0001-01-01 00:00:00
  // Fields are taken as given (out-of-range values are the caller's fault);
  // use isValidDate() to check untrusted ones.
  static DateTime fromParts(int year, int month, int day, int hour = 0, int minute = 0,
                            int second = 0);
  static DateTime fromTicks(int64_t millis) { return DateTime(millis); }
  static bool isValidDate(int year, int month, int day);

  DateTime addSeconds(double s) const;  // rounded to the nearest millisecond
  DateTime addDays(int d) const;
  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  int millisecond() const;
  int dayOfWeek() const;  // 0 = Sunday .. 6 = Saturday
  DateTime date() const;  // midnight of the same day
  int64_t ticks() const { return ms_; }

  auto operator<=>(const DateTime&) const = default;
  bool operator==(const DateTime&) const = default;

 private:
  explicit DateTime(int64_t ms) : ms_(ms) {}
  int64_t ms_ = 0;
};

double secondsBetween(const DateTime& later, const DateTime& earlier);  // later - earlier, in seconds
std::string formatDateText(const DateTime& t);                // "MM/dd/yyyy HH:mm:ss"
std::optional<DateTime> parseDateText(std::string_view text);  // exactly that form, else nullopt

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() const = 0;
};

// The real local wall clock.
class SystemClock : public Clock {
 public:
  DateTime now() const override;
};

// A clock that stands still until told otherwise (tests).
class FakeClock : public Clock {
 public:
  explicit FakeClock(DateTime t);
  DateTime now() const override;
  void set(DateTime t);
  void advanceSeconds(double s);

 private:
  DateTime t_;
};

void setClock(std::shared_ptr<Clock> clock);  // nullptr restores the real local wall clock
DateTime localNow();                          // through the installed clock

}  // namespace vel
