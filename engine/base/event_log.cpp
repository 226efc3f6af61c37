/*
 * Folds a run's events into one running hash and keeps the latest ones for reading back. record()
 * hashes an event, copies it into a ring of kKeptEvents slots, then feeds the writer and the
 * listener; lines are built only for the writer or lastLines(). One global pointer picks the log
 * that logEvent() reaches, and nested ActiveEventLog objects must end in reverse order, since each
 * puts back the pointer it found.
 */
#include "engine/base/event_log.h"

#include <bit>
#include <charconv>
#include <cstring>

namespace vel {

namespace detail {
EventLog* g_activeEventLog = nullptr;
}

EventLog* activeEventLog() { return detail::g_activeEventLog; }

ActiveEventLog::ActiveEventLog(EventLog& log) : previous_(detail::g_activeEventLog) {
  detail::g_activeEventLog = &log;
}
ActiveEventLog::~ActiveEventLog() { detail::g_activeEventLog = previous_; }

namespace {
constexpr std::uint64_t kPrime = 0x100000001b3ull;

template <class T>
std::string shortest(T v) {
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, p) : std::string("?");
}
}  // namespace

std::string shortestText(float v) { return shortest(v); }
std::string shortestText(double v) { return shortest(v); }

// FNV-1a: xor the byte in, then multiply, wrapping modulo 2^64. Numbers go in as they lie in
// memory, so the hash depends on the machine's byte order.
void EventLog::fold(const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  std::uint64_t h = hash_;
  for (std::size_t i = 0; i < size; ++i) {
    h ^= p[i];
    h *= kPrime;
  }
  hash_ = h;
}

std::uint64_t EventLog::hashBytes(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= kPrime;
  }
  return h;
}

void EventLog::record(std::string_view kind, std::initializer_list<LogField> fields) {
  ++count_;
  const std::uint64_t frame = frame_;
  fold(&frame, sizeof frame);
  // The length goes in first to mark where the kind ends and the field bytes begin.
  const std::uint32_t kindSize = static_cast<std::uint32_t>(kind.size());
  fold(&kindSize, sizeof kindSize);
  fold(kind.data(), kind.size());
  // Once the ring is full this is the oldest event's slot. Clearing its vectors keeps their
  // capacity for reuse.
  Kept& k = kept_[keptNext_];
  keptNext_ = (keptNext_ + 1) % kKeptEvents;
  k.frame = frame;
  k.kind.assign(kind);
  k.types.clear();
  k.ints.clear();
  k.floats.clear();
  k.texts.clear();
  for (const LogField& f : fields) {
    const auto type = static_cast<std::uint8_t>(f.type);
    fold(&type, 1);
    k.types.push_back(f.type);
    switch (f.type) {
      case LogField::Type::Int:
        fold(&f.i, sizeof f.i);
        k.ints.push_back(f.i);
        break;
      case LogField::Type::Float32: {
        // LogField stores a float widened to double; narrowing it again folds the four bytes of
        // the original value.
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(static_cast<float>(f.f));
        fold(&bits, sizeof bits);
        k.floats.push_back(f.f);
        break;
      }
      case LogField::Type::Float64: {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(f.f);
        fold(&bits, sizeof bits);
        k.floats.push_back(f.f);
        break;
      }
      case LogField::Type::Text: {
        const std::uint32_t n = static_cast<std::uint32_t>(f.text.size());
        fold(&n, sizeof n);
        fold(f.text.data(), f.text.size());
        // The field only views its text, so the slot needs its own copy to outlive the call.
        k.texts.emplace_back(f.text);
        break;
      }
    }
  }
  if (out_) *out_ << format(k) << '\n';
  if (listener_) listener_(kind, fields);
}

std::string EventLog::format(const Kept& k) {
  std::string line = std::to_string(k.frame) + " " + k.kind;
  // One cursor per value list, with both float widths sharing fi: types Int, Text, Int read
  // ints[0], texts[0], ints[1].
  std::size_t ii = 0, fi = 0, ti = 0;
  for (LogField::Type t : k.types) {
    line += ' ';
    switch (t) {
      case LogField::Type::Int: line += std::to_string(k.ints[ii++]); break;
      case LogField::Type::Float32: line += shortestText(static_cast<float>(k.floats[fi++])); break;
      case LogField::Type::Float64: line += shortestText(k.floats[fi++]); break;
      case LogField::Type::Text: line += k.texts[ti++]; break;
    }
  }
  return line;
}

std::vector<std::string> EventLog::lastLines() const {
  std::vector<std::string> out;
  const std::size_t n = count_ < kKeptEvents ? static_cast<std::size_t>(count_) : kKeptEvents;
  for (std::size_t i = 0; i < n; ++i) {
    // Starts at the oldest kept event. After 25 events keptNext_ is 5 and n is 20, so it starts at
    // slot 5; after 3 it starts at (3 + 20 - 3) % 20 = 0.
    const std::size_t at = (keptNext_ + kKeptEvents - n + i) % kKeptEvents;
    out.push_back(format(kept_[at]));
  }
  return out;
}

}  // namespace vel
