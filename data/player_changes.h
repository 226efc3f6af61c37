#pragma once
// The one-call changes of the player record, the consumable counters and the skill
// record. Each loads its file, applies the change and saves it at once; errors of the
// files are those of data/save_files.h (SaveFileError).
//
//   SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, -price, 0, 0, 0, false, false);
//   SaveSystem::ConsumeDataChanges(-1, 0, 0, 0, 0, 0, 0, 0, 0);   // spend a chest ticket
//   SaveSystem::LearnNewSkill("atk2");
//
// Deltas are signed and nothing is clamped at zero: a spender checks the balance first,
// because a spend beyond it is stored as a negative balance. Sums never wrap: each is
// taken in 64 bits and pinned to the int32 range.
#include <cstdint>
#include <string_view>

namespace SaveSystem {

// Adds the deltas to the player record (in its field order). addedTotalPoint is ignored:
// totalPoint is always character level - 1, and every level gained or lost moves
// remainingPoint by one besides addedRemainingPoint. The flags can only be switched on
// (false leaves them as they are). "lastEnergy" keeps the energy from before the call.
void PlayerStatusChanges(int32_t addedExp, int32_t addedHp, int32_t addedAtk, int32_t addedDef,
                         int32_t addedSpd, int32_t addedTotalPoint, int32_t addedRemainingPoint,
                         int32_t addedGold, int32_t addedGem, int32_t addedEnergy,
                         int32_t addedMaxSlot, bool changeisFreeAds, bool changeisFreeEnergy);

// Adds each delta to the counter of the same number.
void ConsumeDataChanges(int32_t addedItem1, int32_t addedItem2, int32_t addedItem3,
                        int32_t addedItem4, int32_t addedItem5, int32_t addedItem6,
                        int32_t addedItem7, int32_t addedItem8, int32_t addedItem9);

// The build reset: base stats back to the new player's, every stat point refunded
// (remainingPoint = totalPoint = level - 1), the learned-level memory ("learnedHP1" ...
// "learnedSPD4") raised to each tree skill's level, and every skill level 0. Charges
// nothing: the status screen takes the price.
void PlayerStatusSkillReset();

// Raises the named skill ("hp1" ... "spd5") by one, with no cost, cap or unlock rule.
// The record is saved whether or not the name matched.
void LearnNewSkill(std::string_view skill);

// Character levels that adding earnedExp to the saved experience would gain; leaves
// the lookup values of data/level_curve.h as the level after the gain gives them.
int32_t getCountNewLevel(int32_t earnedExp);

}  // namespace SaveSystem
