#include "data/enhancement_bonus.h"

#include "data/saturating.h"

namespace SaveSystem {

namespace {

// Grades 2 and 4 get a small step on the non-HP stats: +1 for levels 1..3, +2 from 4 up.
int64_t step(int64_t p) {
  if (p <= 0) return 0;
  return p <= 3 ? 1 : 2;
}

}  // namespace

int32_t getStatusAddedPlus(std::string_view type, std::string_view grade, int32_t plus) {
  if (grade.size() != 1 || grade[0] < '1' || grade[0] > '5') return 0;
  const int g = grade[0] - '0';
  const int64_t p = plus;

  if (type == "hp") return saturate32((g + 1) * p);  // 2p, 3p, 4p, 5p, 6p
  if (type != "atk" && type != "def" && type != "spd") return 0;
  switch (g) {
    case 1: return saturate32(p);
    case 2: return saturate32(p + step(p));
    case 3: return saturate32(3 * p);
    case 4: return saturate32(2 * p + step(p));
    default: return saturate32(4 * p);
  }
}

}  // namespace SaveSystem

namespace ItemStats {

int32_t enhancedStat(const ItemOwn& item, std::string_view stat) {
  int32_t own = 0;
  if (stat == "hp") own = item.hpup;
  else if (stat == "atk") own = item.atkup;
  else if (stat == "def") own = item.defup;
  else if (stat == "spd") own = item.spdup;
  else return 0;
  if (own <= 0) return 0;
  return addSaturated(own, SaveSystem::getStatusAddedPlus(stat, item.grade, item.plusStat));
}

}  // namespace ItemStats
