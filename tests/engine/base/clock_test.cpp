/*
 * Checks the date text format, the DateTime arithmetic and the replaceable clock behind localNow.
 * Most tests are tables of cases: fields go through at() into a DateTime, the operation runs, and
 * expectParts or a plain comparison checks the result. The text, weekday and arithmetic tests
 * depend only on fixed values. The ClockTest ones change process-wide state, namely the installed
 * clock and in one case the TZ variable, and have to put it back for the tests that follow.
 */
#include "engine/base/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

using vel::DateTime;

struct Parts {
  int y, mo, d, h, mi, s;
};

DateTime at(const Parts& p) { return DateTime::fromParts(p.y, p.mo, p.d, p.h, p.mi, p.s); }

// Compares field by field, so a failure shows which part is off. Milliseconds aren't looked at.
void expectParts(const DateTime& t, const Parts& p, const std::string& what) {
  EXPECT_EQ(t.year(), p.y) << what;
  EXPECT_EQ(t.month(), p.mo) << what;
  EXPECT_EQ(t.day(), p.d) << what;
  EXPECT_EQ(t.hour(), p.h) << what;
  EXPECT_EQ(t.minute(), p.mi) << what;
  EXPECT_EQ(t.second(), p.s) << what;
}

TEST(DateTextTest, RoundTripsThroughParseAndFormat) {
  struct Case {
    const char* text;
    Parts parts;
  };
  // The rows reach years 1 and 9999 and cover the leap rule: 2024 has a 29th of February, and so
  // has 2000, a century year divisible by 400.
  const Case cases[] = {
      {"01/01/0001 00:00:00", {1, 1, 1, 0, 0, 0}},
      {"12/31/9999 23:59:59", {9999, 12, 31, 23, 59, 59}},
      {"02/29/2024 12:34:56", {2024, 2, 29, 12, 34, 56}},
      {"02/29/2000 00:00:01", {2000, 2, 29, 0, 0, 1}},
      {"07/04/2026 09:05:01", {2026, 7, 4, 9, 5, 1}},
      {"12/31/2026 23:59:59", {2026, 12, 31, 23, 59, 59}},
      {"03/01/1900 10:00:00", {1900, 3, 1, 10, 0, 0}},
  };
  for (const Case& c : cases) {
    const auto parsed = vel::parseDateText(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    expectParts(*parsed, c.parts, c.text);
    // Compares whole values as well, since expectParts leaves the milliseconds out.
    EXPECT_EQ(*parsed, at(c.parts)) << c.text;
    EXPECT_EQ(vel::formatDateText(*parsed), c.text);
    EXPECT_EQ(vel::formatDateText(at(c.parts)), c.text);
  }
}

TEST(DateTextTest, FormatDropsMillisecondsAndReadsBackWholeSeconds) {
  // Formatting cuts and doesn't round: 9.999 seconds prints as 09, so the text reads back 999
  // milliseconds earlier.
  const DateTime t = DateTime::fromParts(2026, 5, 6, 7, 8, 9).addSeconds(0.999);
  EXPECT_EQ(t.millisecond(), 999);
  EXPECT_EQ(vel::formatDateText(t), "05/06/2026 07:08:09");
  EXPECT_EQ(vel::parseDateText(vel::formatDateText(t)), DateTime::fromParts(2026, 5, 6, 7, 8, 9));
}

TEST(DateTextTest, RejectsEveryOtherText) {
  // These are std::string and not const char* so that the last two rows keep their zero byte. The
  // first is a valid text plus that byte, 19 + 1 = 20; the second has the right length, 10 + 1 + 8
  // = 19, with the byte in place of the space. Its literal is split because "\0" followed by more
  // zeros would be read as one longer octal escape.
  const std::string texts[] = {
      "",
      " ",
      "13/01/2026 00:00:00",   // month 13
      "00/10/2026 00:00:00",   // month 0
      "02/30/2026 00:00:00",   // no 30th of February
      "02/29/2026 00:00:00",   // 2026 is no leap year
      "02/29/1900 00:00:00",   // neither is 1900
      "04/31/2026 00:00:00",   // April has 30 days
      "01/00/2026 00:00:00",   // day 0
      "01/32/2026 00:00:00",   // day 32
      "01/01/0000 00:00:00",   // year 0
      "01/01/2026 24:00:00",   // hour 24
      "01/01/2026 12:60:00",   // minute 60
      "01/01/2026 12:00:60",   // second 60
      "1/1/2026 00:00:00",     // unpadded fields
      "01/01/26 00:00:00",     // two-digit year
      "01-01-2026 00:00:00",   // wrong date separator
      "01/01/2026T00:00:00",   // wrong date-time separator
      "01/01/2026  00:00:00",  // double space
      "01/01/2026 00.00.00",   // wrong time separator
      "2026-01-01 00:00:00",   // other order
      "01/01/2026",            // no time
      "01/01/2026 00:00",      // no seconds
      "01/01/2026 00:00:00 ",  // trailing space
      " 01/01/2026 00:00:00",  // leading space
      "01/01/2026 00:00:00.000",
      "01/01/2026 00:00:00\n",
      "01/01/2026 00:00:00 AM",
      "+1/01/2026 00:00:00",
      "01/01/2026 00:00:0a",
      "０1/01/2026 00:00:00",  // full-width digit
      std::string("01/01/2026 00:00:00\0", 20),
      std::string("01/01/2026\0" "00:00:00", 19),
  };
  // The quotes make leading and trailing spaces visible in a failure message.
  for (const std::string& t : texts) EXPECT_FALSE(vel::parseDateText(t).has_value()) << '"' << t << '"';
}

TEST(DateTimeTest, SecondAfterYearEndIsMidnightOfNewYear) {
  const DateTime last = DateTime::fromParts(2026, 12, 31, 23, 59, 59);
  const DateTime next = last.addSeconds(1);
  EXPECT_EQ(vel::formatDateText(next), "01/01/2027 00:00:00");
  // date() drops the time of day, so a value equals its own date only at midnight.
  EXPECT_EQ(next, next.date());
  EXPECT_EQ(last.date(), DateTime::fromParts(2026, 12, 31));
  EXPECT_EQ(last.dayOfWeek(), 4);  // Thursday
  EXPECT_EQ(next.dayOfWeek(), 5);  // Friday
  EXPECT_EQ(next.day(), 1);
  EXPECT_LT(last, next);
  EXPECT_EQ(next.addSeconds(-1), last);
}

TEST(DateTimeTest, WeekdaysOfKnownDates) {
  struct Case {
    Parts parts;
    int weekday;
  };
  // Weekdays run from 0 for Sunday to 6 for Saturday: 1 March 2026 gives 0 and the day before it
  // gives 6.
  const Case cases[] = {
      {{1, 1, 1, 0, 0, 0}, 1},        {{1970, 1, 1, 12, 0, 0}, 4}, {{2000, 1, 1, 0, 0, 0}, 6},
      {{2024, 2, 29, 23, 59, 59}, 4}, {{2026, 3, 1, 0, 0, 0}, 0},  {{2026, 2, 28, 23, 59, 59}, 6},
      {{9999, 12, 31, 0, 0, 0}, 5},
  };
  for (const Case& c : cases) EXPECT_EQ(at(c.parts).dayOfWeek(), c.weekday) << vel::formatDateText(at(c.parts));
}

TEST(DateTimeTest, AddDaysAcrossMonthAndLeapYearEnds) {
  struct Case {
    Parts from;
    int days;
    Parts to;
  };
  // The time of day stays as it was. From 29 February 2024, 365 days lead to 28 February 2025,
  // while 366 days from 1 January 2024 make exactly one year, because that year is a leap year.
  const Case cases[] = {
      {{2026, 1, 31, 8, 30, 0}, 1, {2026, 2, 1, 8, 30, 0}},
      {{2024, 2, 28, 0, 0, 0}, 1, {2024, 2, 29, 0, 0, 0}},
      {{2026, 2, 28, 23, 59, 59}, 1, {2026, 3, 1, 23, 59, 59}},
      {{2024, 2, 29, 12, 0, 0}, 365, {2025, 2, 28, 12, 0, 0}},
      {{2024, 1, 1, 0, 0, 0}, 366, {2025, 1, 1, 0, 0, 0}},
      {{2024, 12, 31, 0, 0, 0}, 1, {2025, 1, 1, 0, 0, 0}},
      {{2024, 3, 1, 0, 0, 0}, -1, {2024, 2, 29, 0, 0, 0}},
      {{2026, 1, 1, 6, 0, 0}, -1, {2025, 12, 31, 6, 0, 0}},
      {{1900, 3, 1, 0, 0, 0}, -1, {1900, 2, 28, 0, 0, 0}},
      {{2000, 3, 1, 0, 0, 0}, -1, {2000, 2, 29, 0, 0, 0}},
      {{2026, 5, 10, 0, 0, 0}, 7, {2026, 5, 17, 0, 0, 0}},
      {{2026, 5, 10, 0, 0, 0}, 0, {2026, 5, 10, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const DateTime got = at(c.from).addDays(c.days);
    expectParts(got, c.to, vel::formatDateText(at(c.from)) + " + " + std::to_string(c.days));
  }
}

TEST(DateTimeTest, SecondsBetween) {
  struct Case {
    DateTime later, earlier;
    double seconds;
  };
  const DateTime base = DateTime::fromParts(2026, 1, 1, 10, 0, 0);
  // The result is signed, later less earlier. Exact comparison of doubles works here because whole
  // seconds of this size and 0.5 have exact binary forms.
  const Case cases[] = {
      {base, base, 0.0},
      {base.addSeconds(450), base, 450.0},
      {base, base.addSeconds(450), -450.0},
      {base.addSeconds(0.5), base, 0.5},
      {base.addDays(1), base, 86400.0},
      {DateTime::fromParts(2025, 1, 1), DateTime::fromParts(2024, 1, 1), 366.0 * 86400},
      {DateTime::fromParts(2027, 1, 1), DateTime::fromParts(2026, 12, 31, 23, 59, 59), 1.0},
      {DateTime::fromParts(9999, 12, 31, 23, 59, 59), DateTime::fromParts(1, 1, 1), 315537897599.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vel::secondsBetween(c.later, c.earlier), c.seconds)
        << vel::formatDateText(c.later) << " - " << vel::formatDateText(c.earlier);
  }
}

TEST(DateTimeTest, AddSecondsRoundsToMillisecondsAndCrossesMidnightBackwards) {
  const DateTime midnight = DateTime::fromParts(2026, 3, 1);
  // One millisecond before midnight moves the day and the month back too, to 28 February.
  const DateTime before = midnight.addSeconds(-0.001);
  EXPECT_EQ(vel::formatDateText(before), "02/28/2026 23:59:59");
  EXPECT_EQ(before.millisecond(), 999);
  EXPECT_EQ(before.date(), DateTime::fromParts(2026, 2, 28));
  // 0.4 ms rounds to nothing, 0.6 ms to a whole millisecond.
  EXPECT_EQ(midnight.addSeconds(0.0004), midnight);
  EXPECT_EQ(midnight.addSeconds(0.0006).millisecond(), 1);
  EXPECT_EQ(midnight.addSeconds(180).addSeconds(-180), midnight);
}

class ClockTest : public ::testing::Test {
 protected:
  // Runs after a failed assertion too, so a fake clock doesn't stay installed for later tests.
  void TearDown() override { vel::setClock(nullptr); }
};

TEST_F(ClockTest, InstalledFakeClockDrivesLocalNow) {
  // The test keeps its own pointer to the clock it installs, so it can move the time afterwards.
  auto fake = std::make_shared<vel::FakeClock>(DateTime::fromParts(2026, 12, 31, 23, 59, 0));
  vel::setClock(fake);
  EXPECT_EQ(vel::localNow(), DateTime::fromParts(2026, 12, 31, 23, 59, 0));
  fake->advanceSeconds(60);
  EXPECT_EQ(vel::formatDateText(vel::localNow()), "01/01/2027 00:00:00");
  fake->set(DateTime::fromParts(2026, 6, 1, 12, 0, 0));
  EXPECT_EQ(vel::localNow(), DateTime::fromParts(2026, 6, 1, 12, 0, 0));
}

TEST_F(ClockTest, RealClockReadsLocalWallTime) {
  // In a fixed zone five hours behind UTC the local time is the UTC time less five hours.
  const char* oldTz = std::getenv("TZ");
  // Copied because the setenv below may invalidate the text getenv returned; later the pointer is
  // only tested for null.
  const std::string saved = oldTz ? oldTz : "";
  ::setenv("TZ", "EST5", 1);
  ::tzset();
  vel::setClock(nullptr);
  const DateTime local = vel::localNow();
  const std::time_t utc = std::time(nullptr);
  // Restored before the expectation runs. A TZ that was unset is removed again, since an empty
  // value isn't the same as none.
  if (oldTz) {
    ::setenv("TZ", saved.c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
  // Counts from the epoch: a UTC reading of 18000 seconds would give 01/01/1970 00:00:00 in this
  // zone.
  const DateTime expected = DateTime::fromParts(1970, 1, 1).addSeconds(static_cast<double>(utc) - 5 * 3600.0);
  // Both readings come from the same moment give or take the test's own run time.
  EXPECT_LT(std::abs(vel::secondsBetween(local, expected)), 60.0);
}

}  // namespace
