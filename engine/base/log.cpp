/*
 * Prints messages to stderr by level and lets LogCapture objects collect them. Both meet in one
 * LogState: a capture registers its address there while it lives, and logMessage() appends to each
 * registered capture before it tests the level, so captures also receive messages that are not
 * printed.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <mutex>
#include <vector>

namespace vel {
namespace {

struct LogState {
  std::mutex mutex;
  // Read from the environment once, when the state is first used; an unset or unknown value gives
  // Info.
  LogLevel level = logLevelFromEnvironment().value_or(LogLevel::Info);
  std::string last;
  std::vector<LogCapture*> captures;
};

LogState& state() {
  static LogState s;
  return s;
}

const char* levelName(LogLevel l) {
  switch (l) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warn: return "warn";
    case LogLevel::Error: return "error";
    case LogLevel::Off: break;
  }
  return "";
}

}  // namespace

std::optional<LogLevel> logLevelFromEnvironment() {
  const char* v = std::getenv("VELLICOR_LOG");
  if (v == nullptr) return std::nullopt;
  const std::string_view s(v);
  if (s == "debug") return LogLevel::Debug;
  if (s == "info") return LogLevel::Info;
  if (s == "warn") return LogLevel::Warn;
  if (s == "error") return LogLevel::Error;
  if (s == "off") return LogLevel::Off;
  return std::nullopt;
}

void setLogLevel(LogLevel level) {
  std::lock_guard lock(state().mutex);
  state().level = level;
}

LogLevel logLevel() {
  std::lock_guard lock(state().mutex);
  return state().level;
}

void logMessage(LogLevel level, std::string_view text) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.last.assign(text);
  for (LogCapture* c : s.captures) c->lines_.emplace_back(text);
  if (level < s.level || level == LogLevel::Off) return;
  // The precision bounds the read, since a string_view need not end in a null character.
  std::fprintf(stderr, "vellicor %s: %.*s\n", levelName(level), static_cast<int>(text.size()), text.data());
}

const std::string& lastLogLine() { return state().last; }

LogCapture::LogCapture() {
  std::lock_guard lock(state().mutex);
  state().captures.push_back(this);
}

LogCapture::~LogCapture() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  // Removes by address, so captures may end in any order.
  s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

std::vector<std::string> LogCapture::lines() const {
  std::lock_guard lock(state().mutex);
  // Returns a copy made under the lock, so the caller can walk it while other threads go on
  // logging.
  return lines_;
}

bool LogCapture::contains(std::string_view text) const {
  std::lock_guard lock(state().mutex);
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

int LogCapture::count(std::string_view text) const {
  std::lock_guard lock(state().mutex);
  // Counts whole lines equal to the text, while contains() accepts a part: for the line "disk
  // full", contains("disk") is true but count("disk") is 0.
  return static_cast<int>(std::count(lines_.begin(), lines_.end(), text));
}

void LogCapture::clear() {
  std::lock_guard lock(state().mutex);
  lines_.clear();
}

}  // namespace vel
