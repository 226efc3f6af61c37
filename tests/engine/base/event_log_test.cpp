// The event log: one hash of what happened, sensitive to every field and to the frame,
// the lines it writes, the last events it keeps, and the sources it hears only while active.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "engine/base/event_log.h"
#include "engine/base/random.h"

namespace {

std::uint64_t hashOf(std::uint64_t frame, std::string_view kind, std::initializer_list<vel::LogField> fields) {
  vel::EventLog log;
  log.setFrame(frame);
  log.record(kind, fields);
  return log.hash();
}

TEST(EventLog, EveryFieldTheKindAndTheFrameChangeTheHash) {
  const std::uint64_t base = hashOf(3, "draw", {1, 101, 57});
  EXPECT_EQ(base, hashOf(3, "draw", {1, 101, 57}));
  const std::uint64_t others[] = {
      hashOf(4, "draw", {1, 101, 57}),      hashOf(3, "drawf", {1, 101, 57}), hashOf(3, "draw", {1, 101, 58}),
      hashOf(3, "draw", {1, 101}),          hashOf(3, "draw", {1, 101, 57, 0}),
      hashOf(3, "draw", {1, 101, 57.0f}),   // a float is not the whole number it equals
      hashOf(3, "draw", {1, 101, "57"}),
  };
  for (std::uint64_t h : others) EXPECT_NE(base, h);
  // Floats by their bits: 0 and -0 differ, and float and double widths differ.
  EXPECT_NE(hashOf(0, "p", {0.0f}), hashOf(0, "p", {-0.0f}));
  EXPECT_NE(hashOf(0, "p", {0.5f}), hashOf(0, "p", {0.5}));
  // Texts carry their length: "ab"+"c" is not "a"+"bc".
  EXPECT_NE(hashOf(0, "t", {"ab", "c"}), hashOf(0, "t", {"a", "bc"}));
}

TEST(EventLog, LinesCarryTheFrameAndFloatsInShortestRoundTripForm) {
  std::ostringstream out;
  vel::EventLog log;
  log.setWriter(&out);
  log.setFrame(12);
  log.record("down", {0, 270.25f, 0.1f});
  log.record("scene", {"BattleScene"});
  log.setFrame(13);
  log.record("lives", {-3, 17, false});
  EXPECT_EQ(out.str(), "12 down 0 270.25 0.1\n12 scene BattleScene\n13 lives -3 17 0\n");
  EXPECT_EQ(vel::shortestText(std::numeric_limits<float>::min()), "1.1754944e-38");
}

TEST(EventLog, KeepsTheLastTwentyEventsOldestFirst) {
  vel::EventLog log;
  EXPECT_TRUE(log.lastLines().empty());
  for (int i = 0; i < 25; ++i) {
    log.setFrame(static_cast<std::uint64_t>(i));
    log.record("n", {i});
  }
  const auto lines = log.lastLines();
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines.front(), "5 n 5");
  EXPECT_EQ(lines.back(), "24 n 24");
  EXPECT_EQ(log.count(), 25u);
}

TEST(EventLog, SourcesFeedOnlyTheActiveLogAndTheGameStreamsDrawsOnly) {
  vel::EventLog outer, inner;
  vel::logEvent("lost", {1});  // no log: nothing happens
  {
    vel::ActiveEventLog a(outer);
    vel::seedRandom(5);
    vel::gameRandom().range(1, 101);
    vel::visualRandom().range(1, 101);  // effects only: not logged
    {
      vel::ActiveEventLog b(inner);
      vel::gameRandom().rangeFloat(0, 1);
    }
    vel::logEvent("after", {});
  }
  EXPECT_EQ(outer.count(), 2u);
  EXPECT_EQ(inner.count(), 1u);
  EXPECT_FALSE(vel::eventLogActive());
  const auto lines = outer.lastLines();
  EXPECT_EQ(lines[0].rfind("0 draw 1 101 ", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1], "0 after");
}

}  // namespace
