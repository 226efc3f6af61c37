#include "data/player_changes.h"

#include "data/level_curve.h"
#include "data/pref_keys.h"
#include "data/saturating.h"
#include "data/save_defaults.h"
#include "data/save_files.h"
#include "engine/base/event_log.h"

namespace {

// The twenty skills by name; the first four of each stat form its tree and are
// remembered by the build reset.
struct Skill {
  std::string_view name;     // as LearnNewSkill takes it
  std::string_view tree;     // "HP", "ATK", "DEF", "SPD"
  int number;                // 1..5
  int32_t SkillData::*level;
};

constexpr int kTreeSize = 4;

const Skill kSkills[] = {
    {"hp1", "HP", 1, &SkillData::skillHP1},     {"hp2", "HP", 2, &SkillData::skillHP2},
    {"hp3", "HP", 3, &SkillData::skillHP3},     {"hp4", "HP", 4, &SkillData::skillHP4},
    {"hp5", "HP", 5, &SkillData::skillHP5},     {"atk1", "ATK", 1, &SkillData::skillATK1},
    {"atk2", "ATK", 2, &SkillData::skillATK2},  {"atk3", "ATK", 3, &SkillData::skillATK3},
    {"atk4", "ATK", 4, &SkillData::skillATK4},  {"atk5", "ATK", 5, &SkillData::skillATK5},
    {"def1", "DEF", 1, &SkillData::skillDEF1},  {"def2", "DEF", 2, &SkillData::skillDEF2},
    {"def3", "DEF", 3, &SkillData::skillDEF3},  {"def4", "DEF", 4, &SkillData::skillDEF4},
    {"def5", "DEF", 5, &SkillData::skillDEF5},  {"spd1", "SPD", 1, &SkillData::skillSPD1},
    {"spd2", "SPD", 2, &SkillData::skillSPD2},  {"spd3", "SPD", 3, &SkillData::skillSPD3},
    {"spd4", "SPD", 4, &SkillData::skillSPD4},  {"spd5", "SPD", 5, &SkillData::skillSPD5},
};

}  // namespace

namespace SaveSystem {

void PlayerStatusChanges(int32_t addedExp, int32_t addedHp, int32_t addedAtk, int32_t addedDef,
                         int32_t addedSpd, int32_t /*addedTotalPoint*/, int32_t addedRemainingPoint,
                         int32_t addedGold, int32_t addedGem, int32_t addedEnergy,
                         int32_t addedMaxSlot, bool changeisFreeAds, bool changeisFreeEnergy) {
  PlayerData p = LoadPlayer();
  const PlayerData before = p;
  const int32_t energyBefore = p.energy;
  const int32_t levelBefore = getLevel(p.exp);

  p.exp = addSaturated(p.exp, addedExp);
  p.hp = addSaturated(p.hp, addedHp);
  p.atk = addSaturated(p.atk, addedAtk);
  p.def = addSaturated(p.def, addedDef);
  p.spd = addSaturated(p.spd, addedSpd);
  p.gold = addSaturated(p.gold, addedGold);
  p.gem = addSaturated(p.gem, addedGem);
  p.energy = addSaturated(p.energy, addedEnergy);
  p.maxSlot = addSaturated(p.maxSlot, addedMaxSlot);
  p.isFreeAds = p.isFreeAds || changeisFreeAds;
  p.isFreeEnergy = p.isFreeEnergy || changeisFreeEnergy;

  const int32_t levelAfter = getLevel(p.exp);
  p.remainingPoint = saturate32(static_cast<int64_t>(p.remainingPoint) + addedRemainingPoint +
                                (levelAfter - levelBefore));
  p.totalPoint = levelAfter - 1;

  saveRecord(p);
  // Every payment and charge of gold or gems, as the run's checks trace them.
  if (vel::eventLogActive()) vel::logEvent("pay", {p.gold - before.gold, p.gem - before.gem});
  // Only once the change is on disk, so a failed save leaves no trace.
  setPrefInt(PrefKey::lastEnergy, energyBefore);
}

void ConsumeDataChanges(int32_t addedItem1, int32_t addedItem2, int32_t addedItem3,
                        int32_t addedItem4, int32_t addedItem5, int32_t addedItem6,
                        int32_t addedItem7, int32_t addedItem8, int32_t addedItem9) {
  ConsumeData c = LoadConsume();
  c.item1 = addSaturated(c.item1, addedItem1);
  c.item2 = addSaturated(c.item2, addedItem2);
  c.item3 = addSaturated(c.item3, addedItem3);
  c.item4 = addSaturated(c.item4, addedItem4);
  c.item5 = addSaturated(c.item5, addedItem5);
  c.item6 = addSaturated(c.item6, addedItem6);
  c.item7 = addSaturated(c.item7, addedItem7);
  c.item8 = addSaturated(c.item8, addedItem8);
  c.item9 = addSaturated(c.item9, addedItem9);
  saveRecord(c);
}

void PlayerStatusSkillReset() {
  // Both records are read before anything is written, so a file that cannot be read
  // stops the reset before it has changed anything.
  PlayerData p = LoadPlayer();
  SkillData skills = LoadSkill();
  const int32_t level = getLevel(p.exp);

  for (const Skill& s : kSkills) {
    if (s.number > kTreeSize) continue;
    std::string key = PrefKey::learned(s.tree, s.number);
    if (prefInt(key) < skills.*(s.level)) setPrefInt(key, skills.*(s.level));
  }

  const PlayerData base = SaveDefaults::newPlayer();
  p.hp = base.hp;
  p.atk = base.atk;
  p.def = base.def;
  p.spd = base.spd;
  p.totalPoint = level - 1;
  p.remainingPoint = level - 1;
  // The refund first: should the second save fail, the player has lost nothing.
  saveRecord(p);
  saveRecord(SaveDefaults::skills());
}

void LearnNewSkill(std::string_view skill) {
  SkillData skills = LoadSkill();
  for (const Skill& s : kSkills) {
    if (s.name == skill) {
      skills.*(s.level) = addSaturated(skills.*(s.level), 1);
      break;
    }
  }
  saveRecord(skills);
}

int32_t getCountNewLevel(int32_t earnedExp) {
  PlayerData p = LoadPlayer();
  const int32_t before = getLevel(p.exp);
  const int32_t after = getLevel(addSaturated(p.exp, earnedExp));
  return after - before;
}

}  // namespace SaveSystem
