#pragma once
// The character and pet level curves.
//
// Pure lookups for new code:
//   LevelPosition p = characterLevelAt(player.exp);   // p.level, p.position / p.span
//
// The SaveSystem lookups keep the last query's values for the calls that follow it
// (getLevel, then getRemainingExp once and getNextExp as often as wanted):
//   int level = SaveSystem::getLevel(exp);
//   int inLevel = SaveSystem::getRemainingExp(exp);
//   int span = SaveSystem::getNextExp(exp);
#include <cstdint>
#include <string_view>

constexpr int32_t kMaxLevel = 100;

// Where an experience total stands on a curve.
struct LevelPosition {
  int32_t level = 1;     // 1..100
  int32_t start = 0;     // experience at which the level starts
  int32_t span = 1;      // experience that leads out of the level (1 at level 100)
  int32_t position = 0;  // experience earned inside the level: exp - start (saturated)

  bool operator==(const LevelPosition&) const = default;
};

// Experience that step i (1..99) costs, leading from level i to level i + 1.
// Character: i^3 + 5. Pet: about 4 i^4 / 3 + 5, in the single-precision steps the
// pet curve has always used (they drift from exact arithmetic from step 52 on).
int32_t characterStepCost(int i);
int32_t petStepCost(int i);

// Experience below the first step (negative too) is level 1. Pet experience tops out
// at level 96: level 97 would start beyond the int32 range of a stored total.
LevelPosition characterLevelAt(int32_t exp);
LevelPosition petLevelAt(int32_t exp);

namespace SaveSystem {

// Values of the last character query (getLevel) and pet query (getPetLevel).
extern int32_t generatedLevel;
extern int32_t generatedNextExp;
extern int32_t selectedLevel;
extern int32_t selectedTotalNextExp;  // where the queried level ends (1 at level 100)
extern int32_t selectedNextExp;       // span of the queried level (1 at level 100)
extern int32_t selectedRemainingExp;  // its start; getRemainingExp turns it into exp inside it
extern int32_t generatedPetLevel;
extern int32_t generatedPetNextExp;
extern int32_t selectedPetLevel;
extern int32_t selectedPetTotalNextExp;
extern int32_t selectedPetNextExp;
extern int32_t selectedPetRemainingExp;

// Character level 1..100 of currentExp; sets the six character values.
int32_t getLevel(int32_t currentExp);
// Span of the level of the last getLevel (the argument is not used).
int32_t getNextExp(int32_t currentExp);
// currentExp minus the start of the last getLevel's level; stored in place of the start,
// so call it once per getLevel.
int32_t getRemainingExp(int32_t currentExp);

int32_t getPetLevel(int32_t currentExp);
int32_t getPetNextExp(int32_t currentExp);
int32_t getPetRemainingExp(int32_t currentExp);
// A pet's "hp", "atk" or "def" stat at the pet level of the last getPetLevel;
// 0 for any other type.
int32_t getPetRealStat(std::string_view type, int32_t baseStat);

// Puts the twelve values back to their program-start values (tests).
void resetLevelLookups();

}  // namespace SaveSystem
