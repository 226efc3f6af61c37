#pragma once
// Calls from the battle controller into parts of the battle that are still to be built:
// each is logged once at debug and kept (with its arguments and when it came), so that
// a test sees the controller made it. A later part replaces the call's body.
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class PlaceholderCalls {
 public:
  struct Call {
    std::string name;
    std::string args;  // "" without arguments, else as the call gave them ("5", "\"hp4\"")
    double sceneTime = 0;
    bool operator==(const Call&) const = default;
  };

  void record(std::string_view name, std::string args, double sceneTime);

  // How often a call was made.
  int count(std::string_view name) const;
  // The calls made, oldest first (the newest kKept; count() keeps counting past them).
  const std::vector<Call>& calls() const { return calls_; }
  // The names of calls(), in order.
  std::vector<std::string> names() const;
  void clear();

  static constexpr std::size_t kKept = 1024;

 private:
  std::vector<Call> calls_;
  std::map<std::string, int, std::less<>> counts_;
  std::set<std::string, std::less<>> logged_;
};
