#pragma once
// The ten save files in the data directory, one record each. Nothing is cached:
// every load reads the file again and returns a new record owned by the caller;
// every save replaces the whole file from the values given, writing exactly them.
//
//   PlayerData p = SaveSystem::LoadPlayer();
//   StageData s = SaveSystem::LoadStage();
//   s.stage1[4] = 3;
//   SaveSystem::saveRecord(s);            // or SaveSystem::SaveStage(s.stage1, ...)
//   SaveSystem::saveRecord(RewardData{.getLogin1 = 2, .getLogin2 = 1});
//
// A file that does not exist is first written with its default record (and the first
// load of "/player.wps" is the first run: "music_enable", "sound_enable" and
// "playstoreSigned" set to 1, "nextR" seven days from now, and the preference store
// saved before the player file is written, so that a player file always comes with
// its settings). A file that exists but
// cannot be read, is damaged, or holds another record makes the load throw
// SaveFileError (data/save_file_error.h) naming the file; the file is not touched.
// A save writes a new file beside the old one and renames it over it, so a failure
// at any point leaves the old file whole; it then throws SaveFileError.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/record_streams.h"
#include "data/records.h"
#include "data/save_file_error.h"
#include "engine/nrbf/graph.h"

// One save file: its name (the data directory followed by this) and its record class,
// as the records of SaveRecords give them.
struct SaveFileInfo {
  std::string_view name;         // "/player.wps"
  std::string_view recordClass;  // "PlayerData"
};

namespace SaveSystem {

// The ten files, in the order of their load operations below.
std::span<const SaveFileInfo> saveFiles();
// Where a file lives: the data directory followed by the name. Throws SaveFileError
// (Unreadable) when the data directory cannot be made.
std::filesystem::path saveFilePath(std::string_view name);

PlayerData LoadPlayer();
ItemData LoadItemOwn();
PetData LoadPetOwn();
SkillData LoadSkill();
StageData LoadStage();
QuestData LoadQuest();
QuestEventData LoadQuestEvent();
RewardData LoadReward();
CodeData LoadCodeReward();
ConsumeData LoadConsume();

void SavePlayer(int32_t exp, int32_t hp, int32_t atk, int32_t def, int32_t spd, int32_t totalPoint,
                int32_t remainingPoint, int32_t gold, int32_t gem, int32_t energy, int32_t maxSlot,
                bool isFreeAds, bool isFreeEnergy);
// Written in the order given: no reordering, no renumbering.
void SaveItem(const std::vector<ItemOwn>& itemOwn);
void SavePet(const std::vector<PetOwn>& petOwn);
void SaveSkill(int32_t skillHP1, int32_t skillHP2, int32_t skillHP3, int32_t skillHP4, int32_t skillHP5,
               int32_t skillATK1, int32_t skillATK2, int32_t skillATK3, int32_t skillATK4,
               int32_t skillATK5, int32_t skillDEF1, int32_t skillDEF2, int32_t skillDEF3,
               int32_t skillDEF4, int32_t skillDEF5, int32_t skillSPD1, int32_t skillSPD2,
               int32_t skillSPD3, int32_t skillSPD4, int32_t skillSPD5);
using IntArray = std::vector<int32_t>;
void SaveStage(const IntArray& stage1, const IntArray& stage2, const IntArray& stage3,
               const IntArray& stage4, const IntArray& stage5, const IntArray& stage6,
               const IntArray& stage7, const IntArray& stage8, const IntArray& stage9,
               const IntArray& stage10, const IntArray& stage11, const IntArray& stage12,
               const IntArray& stage13, const IntArray& stage14, const IntArray& stage15,
               const IntArray& stage16, const IntArray& stage17, const IntArray& stage18,
               const IntArray& stage19, const IntArray& stage20, const IntArray& stageEvent1,
               const IntArray& stageEvent2, const IntArray& stageEvent3,
               const IntArray& stageEvent4, const IntArray& stageEvent5);
void SaveQuest(const IntArray& progress, const IntArray& other);
void SaveEventQuest(const IntArray& event1, const IntArray& event2, const IntArray& event3,
                    const IntArray& event4, const IntArray& event5);
void SaveReward(int32_t getLogin1, int32_t getLogin2, int32_t getLogin3, int32_t getLogin4,
                int32_t getLogin5, int32_t getLogin6, int32_t getLogin7);
using TextArray = std::vector<std::string>;
void SaveCodeReward(const TextArray& code1, const TextArray& code2, const TextArray& code3,
                    const TextArray& code4, const TextArray& code5);
void SaveConsumeItem(int32_t item1, int32_t item2, int32_t item3, int32_t item4, int32_t item5,
                     int32_t item6, int32_t item7, int32_t item8, int32_t item9);

// Writes the graph as the file's new content, atomically (throws SaveFileError).
void writeRecordFile(std::string_view name, const vel::nrbf::Graph& graph);

// The same saves, from a whole record of SaveRecords (each save operation above
// builds its record from its arguments and calls this).
template <class R>
void saveRecord(const R& record) {
  writeRecordFile(R::kFile, recordToGraph(record));
}

}  // namespace SaveSystem
