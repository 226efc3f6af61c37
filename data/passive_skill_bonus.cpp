/*
 * Maps a passive skill level to its bonus; level 0 gives none, and a level out of range is clamped
 * and logged once per distinct value.
 */
#include "data/passive_skill_bonus.h"

#include <mutex>
#include <set>
#include <string>

#include "engine/base/log.h"

namespace PassiveSkillBonus {
namespace {

constexpr int32_t kBonus[kMaxLevel] = {3, 5, 7, 10, 15};

// A damaged skill file would otherwise repeat its warning at every battle start.
void reportOnce(int32_t level) {
  static std::mutex m;
  static std::set<int32_t> seen;
  // The lock covers both the set and the log call.
  std::lock_guard lock(m);
  if (!seen.insert(level).second) return;
  vel::logWarn("passive skill level " + std::to_string(level) + " is outside 0.." +
               std::to_string(kMaxLevel) + "; it counts as " +
               (level > kMaxLevel ? std::to_string(kMaxLevel) : std::string("0")));
}

}  // namespace

int32_t bonus(int32_t level) {
  if (level == 0) return 0;
  if (level < 0 || level > kMaxLevel) {
    reportOnce(level);
    return level < 0 ? 0 : kBonus[kMaxLevel - 1];
  }
  // Level 1 is the first entry, so level 3 reads kBonus[2], which is 7.
  return kBonus[level - 1];
}

}  // namespace PassiveSkillBonus
