#pragma once
// The event log: what a run did, folded event by event into one running 64-bit hash of a
// canonical binary form (numbers by their bytes, floats by their bits, texts by their
// bytes with their length), so two runs that did the same thing give the same hash and
// any difference changes it. No text is formatted while events come in: the last few
// events are kept as they came, and a writer, when one is set, gets each event as one
// line "FRAME KIND FIELD ..." (floats in shortest round-trip form).
//
//   vel::EventLog log;
//   vel::ActiveEventLog on(log);          // the sources below now feed it
//   vel::logEvent("scene", {"BattleScene"});
//   log.hash();
//
// The sources call logEvent(), which costs one pointer test while no log is active.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vel {

// One field of an event: a whole number, a float (32 or 64 bits) or a text.
struct LogField {
  enum class Type : std::uint8_t { Int, Float32, Float64, Text };
  Type type = Type::Int;
  std::int64_t i = 0;
  double f = 0;
  std::string_view text;

  LogField(std::int64_t v) : type(Type::Int), i(v) {}
  LogField(std::int32_t v) : type(Type::Int), i(v) {}
  LogField(std::uint32_t v) : type(Type::Int), i(v) {}
  LogField(std::uint64_t v) : type(Type::Int), i(static_cast<std::int64_t>(v)) {}
  LogField(bool v) : type(Type::Int), i(v ? 1 : 0) {}
  LogField(float v) : type(Type::Float32), f(v) {}
  LogField(double v) : type(Type::Float64), f(v) {}
  LogField(std::string_view v) : type(Type::Text), text(v) {}
  LogField(const char* v) : type(Type::Text), text(v) {}
  LogField(const std::string& v) : type(Type::Text), text(v) {}
};

class EventLog {
 public:
  static constexpr std::size_t kKeptEvents = 20;

  // The frame number the next events carry.
  void setFrame(std::uint64_t frame) { frame_ = frame; }
  std::uint64_t frame() const { return frame_; }

  // Folds one event into the hash (and writes its line when a writer is set). `kind`
  // names the event: a short fixed word ("draw", "contact", ...).
  void record(std::string_view kind, std::initializer_list<LogField> fields);

  std::uint64_t hash() const { return hash_; }
  std::uint64_t count() const { return count_; }

  // Every event from now on also goes to `out` as one line; null stops the lines.
  void setWriter(std::ostream* out) { out_ = out; }
  // Hears every event after it is folded in (a checker watching the run); empty: none.
  using Listener = std::function<void(std::string_view kind, std::initializer_list<LogField> fields)>;
  void setListener(Listener listener) { listener_ = std::move(listener); }
  // The last kKeptEvents events as lines, oldest first.
  std::vector<std::string> lastLines() const;

  // A hash of a byte string in the same family (the save files' contents).
  static std::uint64_t hashBytes(std::string_view bytes);

 private:
  struct Kept {
    std::uint64_t frame = 0;
    std::string kind;
    std::vector<LogField::Type> types;
    std::vector<std::int64_t> ints;
    std::vector<double> floats;
    std::vector<std::string> texts;
  };
  static std::string format(const Kept& k);
  void fold(const void* data, std::size_t size);

  std::uint64_t hash_ = 0xcbf29ce484222325ull;
  std::uint64_t count_ = 0;
  std::uint64_t frame_ = 0;
  std::ostream* out_ = nullptr;
  Listener listener_;
  std::array<Kept, kKeptEvents> kept_{};
  std::size_t keptNext_ = 0;
};

// The log the sources feed; null when none is active.
EventLog* activeEventLog();
// Makes `log` the active log while it lives; the one active before comes back after it.
class ActiveEventLog {
 public:
  explicit ActiveEventLog(EventLog& log);
  ~ActiveEventLog();
  ActiveEventLog(const ActiveEventLog&) = delete;
  ActiveEventLog& operator=(const ActiveEventLog&) = delete;

 private:
  EventLog* previous_;
};

namespace detail {
extern EventLog* g_activeEventLog;
}

inline void logEvent(std::string_view kind, std::initializer_list<LogField> fields) {
  if (EventLog* log = detail::g_activeEventLog) log->record(kind, fields);
}
inline bool eventLogActive() { return detail::g_activeEventLog != nullptr; }

// The shortest text that reads back as the same float or double.
std::string shortestText(float v);
std::string shortestText(double v);

}  // namespace vel
