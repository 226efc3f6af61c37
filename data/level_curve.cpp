/*
 * Turns an experience total into a level, its start, its span and the progress inside it, for
 * characters and pets. Each curve is built once, on first use, as step costs and running totals,
 * and one shared walk over the totals finds the level. The SaveSystem functions keep the walk's
 * results in globals for later calls, so getLevel or getPetLevel has to come first.
 */
#include "data/level_curve.h"

#include <array>
#include <cmath>

#include "data/saturating.h"

namespace {

// Step i leads to level i + 1, so 100 levels need 99 steps.
constexpr int kSteps = kMaxLevel - 1;

int32_t characterCost(int i) {
  int32_t cube = i * i * i;
  float f = static_cast<float>(cube);
  f = f * 4.0f;
  f = f * 0.25f;
  f = std::ceil(f);
  f = f + 5.0f;
  return static_cast<int32_t>(f);
}

// i^4 is at most 99^4 = 96,059,601, so the integer product fits int32. Step 2 gives 16, then 64,
// then 21.33, rounded up to 22, and costs 27.
int32_t petCost(int i) {
  int32_t q = i * i;
  q = q * q;
  float f = static_cast<float>(q);
  f = f * 4.0f;
  f = f / 3.0f;
  f = std::ceil(f);
  f = f + 5.0f;
  // f is whole here, so rounding half to even is plain conversion.
  return static_cast<int32_t>(std::nearbyint(f));
}

// One curve: the cost of each step and the cumulative totals (64-bit: the pet curve
// passes the int32 range at step 97).
struct Curve {
  std::array<int32_t, kSteps + 1> cost{};  // cost[i], i = 1..99
  std::array<int64_t, kSteps + 1> sum{};   // sum[i] = cost[1] + ... + cost[i]
};

template <class CostFn>
Curve buildCurve(CostFn costFn) {
  Curve c;
  for (int i = 1; i <= kSteps; ++i) {
    c.cost[i] = costFn(i);
    // sum[0] stays 0, so the first total is just cost[1].
    c.sum[i] = c.sum[i - 1] + c.cost[i];
  }
  return c;
}

const Curve& characterCurve() {
  static const Curve c = buildCurve(characterCost);
  return c;
}

const Curve& petCurve() {
  static const Curve c = buildCurve(petCost);
  return c;
}

// The walk both level queries make; `end` is where the level ends (1 at the cap).
struct Walk {
  int32_t level = 1;
  int32_t start = 0;
  int32_t span = 1;
  int32_t end = 1;
};

// A total equal to sum[i] has already finished step i. Character totals begin 6, 19: with 10
// experience the walk passes 6 and stops below 19, giving level 2, start 6, span 13, end 19. If no
// total exceeds exp, span and end keep their default 1.
Walk walk(const Curve& c, int32_t exp) {
  Walk w;
  for (int i = 1; i <= kSteps; ++i) {
    if (exp < c.sum[i]) {
      w.span = c.cost[i];
      w.end = saturate32(c.sum[i]);
      return w;
    }
    w.level = i + 1;
    w.start = saturate32(c.sum[i]);
  }
  return w;
}

LevelPosition position(const Walk& w, int32_t exp) {
  // A negative exp stays at level 1 with start 0, so its position is negative too.
  return {w.level, w.start, w.span, saturate32(static_cast<int64_t>(exp) - w.start)};
}

}  // namespace

int32_t characterStepCost(int i) { return (i >= 1 && i <= kSteps) ? characterCurve().cost[i] : 0; }
int32_t petStepCost(int i) { return (i >= 1 && i <= kSteps) ? petCurve().cost[i] : 0; }

LevelPosition characterLevelAt(int32_t exp) { return position(walk(characterCurve(), exp), exp); }
LevelPosition petLevelAt(int32_t exp) { return position(walk(petCurve(), exp), exp); }

namespace SaveSystem {

int32_t generatedLevel = 1;
int32_t generatedNextExp = 1;
int32_t selectedLevel = 1;
int32_t selectedTotalNextExp = 0;
int32_t selectedNextExp = 0;
int32_t selectedRemainingExp = 0;
int32_t generatedPetLevel = 1;
int32_t generatedPetNextExp = 1;
int32_t selectedPetLevel = 1;
int32_t selectedPetTotalNextExp = 0;
int32_t selectedPetNextExp = 0;
int32_t selectedPetRemainingExp = 0;

int32_t getLevel(int32_t currentExp) {
  Walk w = walk(characterCurve(), currentExp);
  generatedLevel = selectedLevel = w.level;
  selectedTotalNextExp = w.end;
  selectedNextExp = w.span;
  selectedRemainingExp = w.start;
  return generatedLevel;
}

int32_t getNextExp(int32_t) {
  generatedNextExp = selectedNextExp;
  return generatedNextExp;
}

int32_t getRemainingExp(int32_t currentExp) {
  // Overwrites the stored start: after getLevel(10) the first call gives 10 - 6 = 4, a second
  // would give 10 - 4 = 6.
  selectedRemainingExp = saturate32(static_cast<int64_t>(currentExp) - selectedRemainingExp);
  return selectedRemainingExp;
}

int32_t getPetLevel(int32_t currentExp) {
  Walk w = walk(petCurve(), currentExp);
  generatedPetLevel = selectedPetLevel = w.level;
  selectedPetTotalNextExp = w.end;
  selectedPetNextExp = w.span;
  selectedPetRemainingExp = w.start;
  return generatedPetLevel;
}

int32_t getPetNextExp(int32_t) {
  generatedPetNextExp = selectedPetNextExp;
  return generatedPetNextExp;
}

int32_t getPetRemainingExp(int32_t currentExp) {
  selectedPetRemainingExp = saturate32(static_cast<int64_t>(currentExp) - selectedPetRemainingExp);
  return selectedPetRemainingExp;
}

int32_t getPetRealStat(std::string_view type, int32_t baseStat) {
  int32_t d = 0;
  if (type == "hp") {
    d = 5;
  } else if (type == "atk" || type == "def") {
    d = 2;
  } else {
    return 0;
  }
  // Integer division drops the fraction: an hp base of 12 gains 2 a level, so 18 at pet level 4.
  int64_t perLevel = baseStat / d;
  return saturate32(static_cast<int64_t>(baseStat) + (generatedPetLevel - 1) * perLevel);
}

void resetLevelLookups() {
  generatedLevel = 1;
  generatedNextExp = 1;
  selectedLevel = 1;
  selectedTotalNextExp = 0;
  selectedNextExp = 0;
  selectedRemainingExp = 0;
  generatedPetLevel = 1;
  generatedPetNextExp = 1;
  selectedPetLevel = 1;
  selectedPetTotalNextExp = 0;
  selectedPetNextExp = 0;
  selectedPetRemainingExp = 0;
}

}  // namespace SaveSystem
