#pragma once
// The record each save file starts with when it does not exist yet, as its table
// gives it (data/records.h).
#include "data/record_streams.h"
#include "data/records.h"

namespace SaveDefaults {

inline PlayerData newPlayer() { return defaultRecord<PlayerData>(); }  // hp 20, atk 1, def 1, spd 1, gold 100, energy 20, maxSlot 60
inline ItemData starterItems() { return defaultRecord<ItemData>(); }  // the Wooden Shield and the Wooden Ball, both equipped
inline PetData pets() { return defaultRecord<PetData>(); }            // the six pets of the pet catalogue, none owned
inline SkillData skills() { return defaultRecord<SkillData>(); }      // every level 0
inline StageData stages() { return defaultRecord<StageData>(); }      // 25 arrays of 20 zeros
inline QuestData quests() { return defaultRecord<QuestData>(); }      // progress 60 zeros, other 20 zeros
inline QuestEventData prizeBoards() { return defaultRecord<QuestEventData>(); }  // 5 arrays of 10 zeros
inline RewardData loginCalendar() { return defaultRecord<RewardData>(); }        // day 1 claimable, days 2 to 7 locked
inline CodeData codes() { return defaultRecord<CodeData>(); }                    // 5 arrays of 20 "0"
inline ConsumeData consumables() { return defaultRecord<ConsumeData>(); }        // nine counters 0

}  // namespace SaveDefaults
