#pragma once
// The analytics service of the game (a platform service of each engine): an event is
// a name and an ordered list of values, each an integer, a text or a boolean. Every
// event is written to the log as one line; listeners (tests, the run's event log)
// hear each one as it is sent.
//
//   vel::analytics().event("adsClick", {{"type", "revive"}, {"isFree", freeAds}});
//   vel::AnalyticsRecorder rec;   // keeps every event sent while it lives
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vel {

class Engine;

// Integers take any signed value up to 64 bits; a text literal is a text, not a boolean.
using AnalyticsValue = std::variant<std::int64_t, std::string, bool>;
struct AnalyticsParam {
  std::string key;
  AnalyticsValue value;
  bool operator==(const AnalyticsParam&) const = default;
};
using AnalyticsValues = std::vector<AnalyticsParam>;

struct AnalyticsEvent {
  std::string name;
  AnalyticsValues values;
  std::uint64_t frame = 0;  // the engine frame it was sent in
};

// The event as its log line shows it: adsClick type="revive" isFree=true
std::string describe(const AnalyticsEvent& e);

class Analytics {
 public:
  explicit Analytics(Engine& engine);
  Analytics(const Analytics&) = delete;
  Analytics& operator=(const Analytics&) = delete;

  // Main thread only.
  void event(std::string_view name, AnalyticsValues values = {});

  using Listener = std::function<void(const AnalyticsEvent&)>;
  int addListener(Listener listener);
  void removeListener(int id);

 private:
  Engine& engine_;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 0;
};

// The current engine's service.
Analytics& analytics();

// Keeps every event sent through an engine's service while it lives.
class AnalyticsRecorder {
 public:
  AnalyticsRecorder();  // the current engine
  explicit AnalyticsRecorder(Engine& engine);
  ~AnalyticsRecorder();
  AnalyticsRecorder(const AnalyticsRecorder&) = delete;
  AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

  const std::vector<AnalyticsEvent>& events() const { return events_; }
  // The events of one name, in the order sent.
  std::vector<AnalyticsEvent> named(std::string_view name) const;
  void clear() { events_.clear(); }

 private:
  Analytics& service_;
  int id_;
  std::vector<AnalyticsEvent> events_;
};

}  // namespace vel
