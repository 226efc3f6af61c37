/*
 * Looks parameters up by string_view through std::less<>, so no temporary string is built, and by
 * find, so reading an unset name never inserts it and hasParameter stays false for it.
 */
#include "engine/render/animator.h"

namespace vel {

bool Animator::getBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

int Animator::getInteger(std::string_view name) const {
  auto it = ints_.find(name);
  return it == ints_.end() ? 0 : it->second;
}

void Animator::resetTrigger(std::string_view name) {
  auto it = triggers_.find(name);
  if (it != triggers_.end()) triggers_.erase(it);
}

bool Animator::consumeTrigger(std::string_view name) {
  auto it = triggers_.find(name);
  if (it == triggers_.end()) return false;
  triggers_.erase(it);
  return true;
}

}  // namespace vel
