// The analytics service: values keep their kind and order, one log line per event,
// listeners and recorders hear every event.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/core/analytics.h"
#include "engine/core/engine.h"

namespace {

TEST(Analytics, ValuesKeepTheirKindAndOrderInTheEventAndItsOneLogLine) {
  vel::Engine e;
  vel::AnalyticsRecorder rec;
  vel::LogCapture log;
  const bool freeAds = true;
  const std::int32_t star = 0;
  vel::analytics().event("battle", {{"type", "lose"}, {"star", star}, {"isFree", freeAds}, {"big", -4000000000LL}});
  vel::analytics().event("tutorial", {{"step", std::string("7")}});
  ASSERT_EQ(rec.events().size(), 2u);
  const auto& v = rec.events()[0].values;
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0].key, "type");
  EXPECT_EQ(std::get<std::string>(v[0].value), "lose");  // a text literal is a text
  EXPECT_EQ(std::get<std::int64_t>(v[1].value), 0);
  EXPECT_EQ(std::get<bool>(v[2].value), true);
  EXPECT_EQ(std::get<std::int64_t>(v[3].value), -4000000000LL);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"analytics: battle type=\"lose\" star=0 isFree=true big=-4000000000",
                                                   "analytics: tutorial step=\"7\""}));
  EXPECT_EQ(rec.named("tutorial").size(), 1u);
}

TEST(Analytics, ListenersHearEachEventInOrderUntilRemoved) {
  vel::Engine e;
  auto& a = e.service<vel::Analytics>();
  std::vector<std::string> heard;
  int second = 0;
  const int first = a.addListener([&](const vel::AnalyticsEvent& ev) {
    heard.push_back("1:" + ev.name);
    a.removeListener(second);  // removed during a call: not called for this event
  });
  second = a.addListener([&](const vel::AnalyticsEvent& ev) { heard.push_back("2:" + ev.name); });
  e.step();
  a.event("x");
  a.removeListener(first);
  a.event("y");
  EXPECT_EQ(heard, std::vector<std::string>{"1:x"});
  vel::AnalyticsRecorder rec(e);
  a.event("z");
  ASSERT_EQ(rec.events().size(), 1u);
  EXPECT_EQ(rec.events()[0].frame, 1u);
}

}  // namespace
