#pragma once
// Records with each field set apart from the others, for tests that follow values
// through files and changes.
#include "data/records.h"

// Each skill at its own level: 1 to 20 in field order.
inline SkillData skillsOneToTwenty() {
  return SkillData{.skillHP1 = 1,
                   .skillHP2 = 2,
                   .skillHP3 = 3,
                   .skillHP4 = 4,
                   .skillHP5 = 5,
                   .skillATK1 = 6,
                   .skillATK2 = 7,
                   .skillATK3 = 8,
                   .skillATK4 = 9,
                   .skillATK5 = 10,
                   .skillDEF1 = 11,
                   .skillDEF2 = 12,
                   .skillDEF3 = 13,
                   .skillDEF4 = 14,
                   .skillDEF5 = 15,
                   .skillSPD1 = 16,
                   .skillSPD2 = 17,
                   .skillSPD3 = 18,
                   .skillSPD4 = 19,
                   .skillSPD5 = 20};
}
