#pragma once
// An animation state machine reduced to its parameters: named bools, ints and
// triggers that game code sets and reads. Nothing in the game depends on the
// animations themselves; a few stand-in visuals follow parameters (see
// curtain_visual.h). A parameter never set reads false, 0 or not set.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace vel {

class Animator : public Component {
 public:
  void setBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }
  bool getBool(std::string_view name) const;
  void setInteger(std::string_view name, int value) { ints_[std::string(name)] = value; }
  int getInteger(std::string_view name) const;
  void setTrigger(std::string_view name) { triggers_.insert(std::string(name)); }
  void resetTrigger(std::string_view name);
  bool isTriggerSet(std::string_view name) const { return triggers_.count(name) > 0; }
  // Reads and clears a trigger, as a state machine takes it when it follows it.
  bool consumeTrigger(std::string_view name);
  // Whether a bool or int parameter has been set (a template declares its parameters by
  // setting their starting values).
  bool hasParameter(std::string_view name) const { return bools_.count(name) > 0 || ints_.count(name) > 0; }

 private:
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, int, std::less<>> ints_;
  std::set<std::string, std::less<>> triggers_;
};

}  // namespace vel
