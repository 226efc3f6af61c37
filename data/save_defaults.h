#pragma once
// The record each save file starts with when it does not exist yet.
#include "data/records.h"

namespace SaveDefaults {

PlayerData newPlayer();       // hp 20, atk 1, def 1, spd 1, gold 100, energy 20, maxSlot 60
ItemData starterItems();      // the Wooden Shield and the Wooden Ball, both equipped
PetData pets();               // the six pets of the pet catalogue, none owned
SkillData skills();           // every level 0
StageData stages();           // 25 arrays of 20 zeros
QuestData quests();           // progress 60 zeros, other 20 zeros
QuestEventData prizeBoards(); // 5 arrays of 10 zeros
RewardData loginCalendar();   // day 1 claimable, days 2 to 7 locked
CodeData codes();             // 5 arrays of 20 "0"
ConsumeData consumables();    // nine counters 0

}  // namespace SaveDefaults
