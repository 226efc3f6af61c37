/*
 * Records calls in a bounded list, with separate totals per name that outlive the list's oldest
 * entries.
 */
#include "battle/placeholder_calls.h"

#include "engine/base/log.h"

void PlaceholderCalls::record(std::string_view name, std::string args, double sceneTime) {
  if (logged_.insert(std::string(name)).second)
    vel::logDebug("battle: " + std::string(name) + " is not built yet; the call does nothing");
  ++counts_[std::string(name)];
  // Dropping the oldest entry before appending keeps the list at kKept or fewer.
  if (calls_.size() == kKept) calls_.erase(calls_.begin());
  calls_.push_back(Call{std::string(name), std::move(args), sceneTime});
}

int PlaceholderCalls::count(std::string_view name) const {
  auto it = counts_.find(name);
  return it == counts_.end() ? 0 : it->second;
}

std::vector<std::string> PlaceholderCalls::names() const {
  std::vector<std::string> out;
  for (const Call& c : calls_) out.push_back(c.name);
  return out;
}

// logged_ is kept, so a name already logged is not logged again after clearing.
void PlaceholderCalls::clear() {
  calls_.clear();
  counts_.clear();
}
