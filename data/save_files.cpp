#include "data/save_files.h"

#include <functional>
#include <string>

#include "data/pref_keys.h"
#include "data/record_streams.h"
#include "data/save_defaults.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/view.h"
#include "engine/nrbf/writer.h"

namespace fs = std::filesystem;
using Kind = SaveFileError::Kind;

namespace {

constexpr std::string_view kPlayerFile = "/player.wps";
constexpr std::string_view kItemFile = "/item.wps";
constexpr std::string_view kPetFile = "/pet.wps";
constexpr std::string_view kSkillFile = "/skill.wps";
constexpr std::string_view kStageFile = "/stage.wps";
constexpr std::string_view kQuestFile = "/quest.wps";
constexpr std::string_view kQuestEventFile = "/questEvent.wps";
constexpr std::string_view kRewardFile = "/reward.wps";
constexpr std::string_view kCodeFile = "/code.wps";
constexpr std::string_view kConsumeFile = "/consume.wps";

const SaveFileInfo kFiles[] = {
    {kPlayerFile, "PlayerData"},   {kItemFile, "ItemData"},
    {kPetFile, "PetData"},         {kSkillFile, "SkillData"},
    {kStageFile, "StageData"},     {kQuestFile, "QuestData"},
    {kQuestEventFile, "QuestEventData"}, {kRewardFile, "RewardData"},
    {kCodeFile, "CodeData"},       {kConsumeFile, "ConsumeData"},
};

// Each record's file.
template <class R> constexpr std::string_view kFileOf = "";
template <> constexpr std::string_view kFileOf<PlayerData> = kPlayerFile;
template <> constexpr std::string_view kFileOf<ItemData> = kItemFile;
template <> constexpr std::string_view kFileOf<PetData> = kPetFile;
template <> constexpr std::string_view kFileOf<SkillData> = kSkillFile;
template <> constexpr std::string_view kFileOf<StageData> = kStageFile;
template <> constexpr std::string_view kFileOf<QuestData> = kQuestFile;
template <> constexpr std::string_view kFileOf<QuestEventData> = kQuestEventFile;
template <> constexpr std::string_view kFileOf<RewardData> = kRewardFile;
template <> constexpr std::string_view kFileOf<CodeData> = kCodeFile;
template <> constexpr std::string_view kFileOf<ConsumeData> = kConsumeFile;

// Not logged here: whoever stops the game on it tells the player, once.
[[noreturn]] void fail(Kind kind, std::string_view file, std::string reason) {
  throw SaveFileError(kind, std::string(file), std::move(reason));
}

fs::path pathOf(std::string_view file, Kind kindOnFailure) {
  auto dir = vel::dataDir();
  if (!dir) fail(kindOnFailure, file, dir.error().message);
  // The name starts with a slash: it is appended to the directory, not a root path.
  return dir.value() / fs::path(file.substr(1));
}

template <class R>
void save(const R& record) {
  constexpr std::string_view file = kFileOf<R>;
  fs::path path = pathOf(file, Kind::WriteFailed);
  std::string bytes = vel::nrbf::writeNrbf(recordToGraph(record));
  if (vel::Status s = vel::writeFileAtomic(path, bytes); !s) fail(Kind::WriteFailed, file, s.error().message);
}

template <class R>
R decode(std::string_view file, std::string_view bytes) {
  vel::nrbf::ReadResult graph = vel::nrbf::readNrbf(bytes);
  if (!graph) fail(Kind::Damaged, file, graph.error().message());
  auto root = vel::nrbf::ClassView::root(graph.value());
  if (!root) fail(Kind::Damaged, file, root.error().message);
  if (root.value().name() != recordClassName<R>()) {
    fail(Kind::WrongRecord, file,
         "its root object is a " + root.value().name() + ", not a " + std::string(recordClassName<R>()));
  }
  vel::Result<R> record = recordFromGraph<R>(graph.value());
  if (!record) fail(Kind::Damaged, file, record.error().message);
  return std::move(record.value());
}

// Reads the record's file; a missing file is first created by createDefault.
template <class R>
R load(const std::function<void()>& createDefault) {
  constexpr std::string_view file = kFileOf<R>;
  fs::path path = pathOf(file, Kind::Unreadable);
  // One byte over the reader's cap, so that a larger file is reported as too large.
  constexpr std::size_t maxBytes = vel::nrbf::kMaxStreamBytes + 1;
  auto read = vel::readWholeFile(path, maxBytes);
  if (!read) fail(Kind::Unreadable, file, read.error().message);
  if (!read.value().exists) {
    createDefault();
    read = vel::readWholeFile(path, maxBytes);
    if (!read) fail(Kind::Unreadable, file, read.error().message);
    if (!read.value().exists) fail(Kind::Unreadable, file, "the file is gone right after it was written");
  }
  return decode<R>(file, read.value().bytes);
}

template <class R>
R loadOrCreate(R (*makeDefault)()) {
  return load<R>([makeDefault] { save(makeDefault()); });
}

void firstRun() {
  save(SaveDefaults::newPlayer());
  setPrefInt(PrefKey::musicEnable, 1);
  setPrefInt(PrefKey::soundEnable, 1);
  setPrefInt(PrefKey::playstoreSigned, 1);
  setPrefText(PrefKey::nextR, vel::formatDateText(vel::localNow().addDays(7)));
}

}  // namespace

namespace SaveSystem {

std::span<const SaveFileInfo> saveFiles() { return kFiles; }

fs::path saveFilePath(std::string_view name) { return pathOf(name, Kind::Unreadable); }

PlayerData LoadPlayer() { return load<PlayerData>(firstRun); }
ItemData LoadItemOwn() { return loadOrCreate(SaveDefaults::starterItems); }
PetData LoadPetOwn() { return loadOrCreate(SaveDefaults::pets); }
SkillData LoadSkill() { return loadOrCreate(SaveDefaults::skills); }
StageData LoadStage() { return loadOrCreate(SaveDefaults::stages); }
QuestData LoadQuest() { return loadOrCreate(SaveDefaults::quests); }
QuestEventData LoadQuestEvent() { return loadOrCreate(SaveDefaults::prizeBoards); }
RewardData LoadReward() { return loadOrCreate(SaveDefaults::loginCalendar); }
CodeData LoadCodeReward() { return loadOrCreate(SaveDefaults::codes); }
ConsumeData LoadConsume() { return loadOrCreate(SaveDefaults::consumables); }

void saveRecord(const PlayerData& r) { save(r); }
void saveRecord(const ItemData& r) { save(r); }
void saveRecord(const PetData& r) { save(r); }
void saveRecord(const SkillData& r) { save(r); }
void saveRecord(const StageData& r) { save(r); }
void saveRecord(const QuestData& r) { save(r); }
void saveRecord(const QuestEventData& r) { save(r); }
void saveRecord(const RewardData& r) { save(r); }
void saveRecord(const CodeData& r) { save(r); }
void saveRecord(const ConsumeData& r) { save(r); }

void SavePlayer(int32_t exp, int32_t hp, int32_t atk, int32_t def, int32_t spd, int32_t totalPoint,
                int32_t remainingPoint, int32_t gold, int32_t gem, int32_t energy, int32_t maxSlot,
                bool isFreeAds, bool isFreeEnergy) {
  save(PlayerData(exp, hp, atk, def, spd, totalPoint, remainingPoint, gold, gem, energy, maxSlot,
                  isFreeAds, isFreeEnergy));
}

void SaveItem(const std::vector<ItemOwn>& itemOwn) { save(ItemData(itemOwn)); }

void SavePet(const std::vector<PetOwn>& petOwn) { save(PetData(petOwn)); }

void SaveSkill(int32_t skillHP1, int32_t skillHP2, int32_t skillHP3, int32_t skillHP4, int32_t skillHP5,
               int32_t skillATK1, int32_t skillATK2, int32_t skillATK3, int32_t skillATK4,
               int32_t skillATK5, int32_t skillDEF1, int32_t skillDEF2, int32_t skillDEF3,
               int32_t skillDEF4, int32_t skillDEF5, int32_t skillSPD1, int32_t skillSPD2,
               int32_t skillSPD3, int32_t skillSPD4, int32_t skillSPD5) {
  save(SkillData(skillHP1, skillHP2, skillHP3, skillHP4, skillHP5, skillATK1, skillATK2, skillATK3,
                 skillATK4, skillATK5, skillDEF1, skillDEF2, skillDEF3, skillDEF4, skillDEF5,
                 skillSPD1, skillSPD2, skillSPD3, skillSPD4, skillSPD5));
}

void SaveStage(const IntArray& stage1, const IntArray& stage2, const IntArray& stage3,
               const IntArray& stage4, const IntArray& stage5, const IntArray& stage6,
               const IntArray& stage7, const IntArray& stage8, const IntArray& stage9,
               const IntArray& stage10, const IntArray& stage11, const IntArray& stage12,
               const IntArray& stage13, const IntArray& stage14, const IntArray& stage15,
               const IntArray& stage16, const IntArray& stage17, const IntArray& stage18,
               const IntArray& stage19, const IntArray& stage20, const IntArray& stageEvent1,
               const IntArray& stageEvent2, const IntArray& stageEvent3,
               const IntArray& stageEvent4, const IntArray& stageEvent5) {
  save(StageData(stage1, stage2, stage3, stage4, stage5, stage6, stage7, stage8, stage9, stage10,
                 stage11, stage12, stage13, stage14, stage15, stage16, stage17, stage18, stage19,
                 stage20, stageEvent1, stageEvent2, stageEvent3, stageEvent4, stageEvent5));
}

void SaveQuest(const IntArray& progress, const IntArray& other) { save(QuestData(progress, other)); }

void SaveEventQuest(const IntArray& event1, const IntArray& event2, const IntArray& event3,
                    const IntArray& event4, const IntArray& event5) {
  save(QuestEventData(event1, event2, event3, event4, event5));
}

void SaveReward(int32_t getLogin1, int32_t getLogin2, int32_t getLogin3, int32_t getLogin4,
                int32_t getLogin5, int32_t getLogin6, int32_t getLogin7) {
  save(RewardData(getLogin1, getLogin2, getLogin3, getLogin4, getLogin5, getLogin6, getLogin7));
}

void SaveCodeReward(const TextArray& code1, const TextArray& code2, const TextArray& code3,
                    const TextArray& code4, const TextArray& code5) {
  save(CodeData(code1, code2, code3, code4, code5));
}

void SaveConsumeItem(int32_t item1, int32_t item2, int32_t item3, int32_t item4, int32_t item5,
                     int32_t item6, int32_t item7, int32_t item8, int32_t item9) {
  save(ConsumeData(item1, item2, item3, item4, item5, item6, item7, item8, item9));
}

}  // namespace SaveSystem
