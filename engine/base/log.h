#pragma once
// Levelled log to stderr, from level info unless VELLICOR_LOG asks for another
// ("debug", "info", "warn", "error", "off"). The test main turns it off unless
// VELLICOR_LOG is set.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vel {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3, Off = 4 };

void setLogLevel(LogLevel level);
LogLevel logLevel();
void logMessage(LogLevel level, std::string_view text);

// Messages written so far are also kept (bounded) so tests can look at them.
const std::string& lastLogLine();

inline void logDebug(std::string_view t) { logMessage(LogLevel::Debug, t); }
inline void logInfo(std::string_view t) { logMessage(LogLevel::Info, t); }
inline void logWarn(std::string_view t) { logMessage(LogLevel::Warn, t); }
inline void logError(std::string_view t) { logMessage(LogLevel::Error, t); }

// The level VELLICOR_LOG names, if it names one.
std::optional<LogLevel> logLevelFromEnvironment();

// Sees every message logged while it lives, whatever the level (for tests: which
// lines were written, and that no secret was). Any thread may log meanwhile.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines() const;
  // True when some line contains text.
  bool contains(std::string_view text) const;
  // How many lines are exactly text.
  int count(std::string_view text) const;
  void clear();

 private:
  friend void logMessage(LogLevel, std::string_view);
  std::vector<std::string> lines_;  // guarded by the log's own lock
};

}  // namespace vel
