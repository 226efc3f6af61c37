/*
 * Moves whole records between the save files and memory. A load resolves the path, reads the bytes
 * and decodes them into the record class; when the file is missing it first writes a default, then
 * reads that back. A save packs its arguments into a record and goes through saveRecord to
 * writeRecordFile, the single place where a save file is written. No record is kept between calls,
 * so a caller changing one value loads, edits and saves the full record. Failures of the data
 * directory, reading, decoding or writing leave as SaveFileError through fail.
 */
#include "data/save_files.h"

#include <array>
#include <string>
#include <tuple>

#include "data/pref_keys.h"
#include "data/record_streams.h"
#include "engine/base/clock.h"
#include "engine/base/event_log.h"
#include "engine/base/files.h"
#include "engine/base/prefs.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"

namespace fs = std::filesystem;
using Kind = SaveFileError::Kind;

namespace {

// The null pointer only carries the tuple's type, so that the lambda can deduce the record
// classes; it is never dereferenced. The rows follow the order of SaveRecords, and a class added
// there gets its row here without an edit.
constexpr auto kFiles = []<class... R>(std::tuple<R...>*) {
  return std::array<SaveFileInfo, sizeof...(R)>{SaveFileInfo{R::kFile, R::kClassName}...};
}(static_cast<SaveRecords*>(nullptr));

// Not logged here: whoever stops the game on it tells the player, once.
[[noreturn]] void fail(Kind kind, std::string_view file, std::string reason) {
  throw SaveFileError(kind, std::string(file), std::move(reason));
}

// The caller chooses the kind because the same directory failure means Unreadable during a load
// and WriteFailed during a save. The name must hold at least its slash: "/player.wps" becomes
// "player.wps" under the directory, while substr(1) on an empty name throws std::out_of_range.
fs::path pathOf(std::string_view file, Kind kindOnFailure) {
  auto dir = vel::dataDir();
  if (!dir) fail(kindOnFailure, file, dir.error().message);
  // The name starts with a slash: it is appended to the directory, not a root path.
  return dir.value() / fs::path(file.substr(1));
}

// Separates a stream of another class from a broken one, so that the player is told which of the
// two happened. Neither case falls back to a default record, which a later save would write over
// the file.
template <class R>
R decode(std::string_view bytes) {
  RecordResult<R> record = recordFromStream<R>(bytes);
  if (!record) fail(record.error().otherClass ? Kind::WrongRecord : Kind::Damaged, R::kFile, record.error().message);
  return std::move(record).value();
}

// Reads the record's file; a missing file is first created by writeDefault.
template <class R>
R load(void (*writeDefault)()) {
  fs::path path = pathOf(R::kFile, Kind::Unreadable);
  // One byte over the reader's cap, so that a larger file is reported as too large.
  constexpr std::size_t maxBytes = vel::nrbf::kMaxStreamBytes + 1;
  auto read = vel::readWholeFile(path, maxBytes);
  if (!read) fail(Kind::Unreadable, R::kFile, read.error().message);
  // Absence is reported apart from a read error. Only a missing file gets a default; one that
  // exists but failed to read has already thrown above, so its content is not replaced.
  if (!read.value().exists) {
    writeDefault();
    // The default is read back from disk instead of being returned from memory, so a first load
    // passes the same decoding as later ones. There is one retry: a second absence is an error,
    // not a loop.
    read = vel::readWholeFile(path, maxBytes);
    if (!read) fail(Kind::Unreadable, R::kFile, read.error().message);
    if (!read.value().exists) fail(Kind::Unreadable, R::kFile, "the file is gone right after it was written");
  }
  return decode<R>(read.value().bytes);
}

// Uses the ordinary save path, so a default is logged and written atomically too, and a load can
// therefore throw WriteFailed.
template <class R>
void writeDefault() {
  SaveSystem::saveRecord(defaultRecord<R>());
}

template <class R>
R loadOrCreate() {
  return load<R>(writeDefault<R>);
}

// The player file marks the first run done, so it is written last: the settings are
// saved first, and a crash (or a failure) before the player file is in place leaves
// none, so that the next start runs the first run again.
void firstRun() {
  setPrefInt(PrefKey::musicEnable, 1);
  setPrefInt(PrefKey::soundEnable, 1);
  setPrefInt(PrefKey::playstoreSigned, 1);
  // Counted from the local clock: a first run on 1 March stores the text for 8 March.
  setPrefText(PrefKey::nextR, vel::formatDateText(vel::localNow().addDays(7)));
  // fail throws, so the player file below is not written when the settings could not be stored.
  // The error names the player file because that is the load in progress.
  if (vel::Status st = vel::prefs().save(); !st)
    fail(Kind::WriteFailed, PlayerData::kFile,
         "the new player's settings could not be saved first: " + st.error().message);
  writeDefault<PlayerData>();
}

}  // namespace

namespace SaveSystem {

// The span views a constant with static lifetime, so callers may keep it.
std::span<const SaveFileInfo> saveFiles() { return kFiles; }

// Builds the path without checking that the file exists or that the name is one of the ten.
fs::path saveFilePath(std::string_view name) { return pathOf(name, Kind::Unreadable); }

// The one load with side effects beyond its own file: if the player file is removed, the next call
// sets the four preferences again, while the other save files stay as they are.
PlayerData LoadPlayer() { return load<PlayerData>(firstRun); }
ItemData LoadItemOwn() { return loadOrCreate<ItemData>(); }
PetData LoadPetOwn() { return loadOrCreate<PetData>(); }
SkillData LoadSkill() { return loadOrCreate<SkillData>(); }
StageData LoadStage() { return loadOrCreate<StageData>(); }
QuestData LoadQuest() { return loadOrCreate<QuestData>(); }
QuestEventData LoadQuestEvent() { return loadOrCreate<QuestEventData>(); }
RewardData LoadReward() { return loadOrCreate<RewardData>(); }
CodeData LoadCodeReward() { return loadOrCreate<CodeData>(); }
ConsumeData LoadConsume() { return loadOrCreate<ConsumeData>(); }

// The path is resolved first, so an unusable directory throws before anything is serialized or
// logged.
void writeRecordFile(std::string_view name, const vel::nrbf::Graph& graph) {
  fs::path path = pathOf(name, Kind::WriteFailed);
  std::string bytes = vel::nrbf::writeNrbf(graph);
  // Logged before the write: an event shows the bytes a save was about to store, not that the
  // write succeeded.
  if (vel::eventLogActive()) vel::logEvent("save", {name, vel::EventLog::hashBytes(bytes)});
  if (vel::Status s = vel::writeFileAtomic(path, bytes); !s) fail(Kind::WriteFailed, name, s.error().message);
}

// Fields are set by name here, but callers pass by position: gold and gem swapped at a call still
// compile.
void SavePlayer(int32_t exp, int32_t hp, int32_t atk, int32_t def, int32_t spd, int32_t totalPoint,
                int32_t remainingPoint, int32_t gold, int32_t gem, int32_t energy, int32_t maxSlot,
                bool isFreeAds, bool isFreeEnergy) {
  saveRecord(PlayerData{.exp = exp,
                        .hp = hp,
                        .atk = atk,
                        .def = def,
                        .spd = spd,
                        .totalPoint = totalPoint,
                        .remainingPoint = remainingPoint,
                        .gold = gold,
                        .gem = gem,
                        .energy = energy,
                        .maxSlot = maxSlot,
                        .isFreeAds = isFreeAds,
                        .isFreeEnergy = isFreeEnergy});
}

// An empty list is stored as empty. Starter items return only when the file itself is missing.
void SaveItem(const std::vector<ItemOwn>& itemOwn) { saveRecord(ItemData{.itemOwn = itemOwn}); }

void SavePet(const std::vector<PetOwn>& petOwn) { saveRecord(PetData{.petOwn = petOwn}); }

// The arguments run HP, ATK, DEF, SPD, five levels each; raising one level still means passing the
// other nineteen as loaded.
void SaveSkill(int32_t skillHP1, int32_t skillHP2, int32_t skillHP3, int32_t skillHP4, int32_t skillHP5,
               int32_t skillATK1, int32_t skillATK2, int32_t skillATK3, int32_t skillATK4,
               int32_t skillATK5, int32_t skillDEF1, int32_t skillDEF2, int32_t skillDEF3,
               int32_t skillDEF4, int32_t skillDEF5, int32_t skillSPD1, int32_t skillSPD2,
               int32_t skillSPD3, int32_t skillSPD4, int32_t skillSPD5) {
  saveRecord(SkillData{.skillHP1 = skillHP1,
                       .skillHP2 = skillHP2,
                       .skillHP3 = skillHP3,
                       .skillHP4 = skillHP4,
                       .skillHP5 = skillHP5,
                       .skillATK1 = skillATK1,
                       .skillATK2 = skillATK2,
                       .skillATK3 = skillATK3,
                       .skillATK4 = skillATK4,
                       .skillATK5 = skillATK5,
                       .skillDEF1 = skillDEF1,
                       .skillDEF2 = skillDEF2,
                       .skillDEF3 = skillDEF3,
                       .skillDEF4 = skillDEF4,
                       .skillDEF5 = skillDEF5,
                       .skillSPD1 = skillSPD1,
                       .skillSPD2 = skillSPD2,
                       .skillSPD3 = skillSPD3,
                       .skillSPD4 = skillSPD4,
                       .skillSPD5 = skillSPD5});
}

// Twenty stage arrays come first, then the five event arrays, so stageEvent2 is the 22nd argument.
// Array lengths are not checked here.
void SaveStage(const IntArray& stage1, const IntArray& stage2, const IntArray& stage3,
               const IntArray& stage4, const IntArray& stage5, const IntArray& stage6,
               const IntArray& stage7, const IntArray& stage8, const IntArray& stage9,
               const IntArray& stage10, const IntArray& stage11, const IntArray& stage12,
               const IntArray& stage13, const IntArray& stage14, const IntArray& stage15,
               const IntArray& stage16, const IntArray& stage17, const IntArray& stage18,
               const IntArray& stage19, const IntArray& stage20, const IntArray& stageEvent1,
               const IntArray& stageEvent2, const IntArray& stageEvent3,
               const IntArray& stageEvent4, const IntArray& stageEvent5) {
  saveRecord(StageData{.stage1 = stage1,
                       .stage2 = stage2,
                       .stage3 = stage3,
                       .stage4 = stage4,
                       .stage5 = stage5,
                       .stage6 = stage6,
                       .stage7 = stage7,
                       .stage8 = stage8,
                       .stage9 = stage9,
                       .stage10 = stage10,
                       .stage11 = stage11,
                       .stage12 = stage12,
                       .stage13 = stage13,
                       .stage14 = stage14,
                       .stage15 = stage15,
                       .stage16 = stage16,
                       .stage17 = stage17,
                       .stage18 = stage18,
                       .stage19 = stage19,
                       .stage20 = stage20,
                       .stageEvent1 = stageEvent1,
                       .stageEvent2 = stageEvent2,
                       .stageEvent3 = stageEvent3,
                       .stageEvent4 = stageEvent4,
                       .stageEvent5 = stageEvent5});
}

// Both arrays have the same type but different default lengths, 60 for progress and 20 for other,
// so their order matters.
void SaveQuest(const IntArray& progress, const IntArray& other) {
  saveRecord(QuestData{.progress = progress, .other = other});
}

void SaveEventQuest(const IntArray& event1, const IntArray& event2, const IntArray& event3,
                    const IntArray& event4, const IntArray& event5) {
  saveRecord(QuestEventData{.event1 = event1, .event2 = event2, .event3 = event3, .event4 = event4, .event5 = event5});
}

// The seven values are written together: changing one day means passing the other six unchanged.
void SaveReward(int32_t getLogin1, int32_t getLogin2, int32_t getLogin3, int32_t getLogin4,
                int32_t getLogin5, int32_t getLogin6, int32_t getLogin7) {
  saveRecord(RewardData{.getLogin1 = getLogin1,
                        .getLogin2 = getLogin2,
                        .getLogin3 = getLogin3,
                        .getLogin4 = getLogin4,
                        .getLogin5 = getLogin5,
                        .getLogin6 = getLogin6,
                        .getLogin7 = getLogin7});
}

// Pass lists from a fresh load. A stale code1 would drop a code recorded since, and the check
// against recorded codes would then accept it again.
void SaveCodeReward(const TextArray& code1, const TextArray& code2, const TextArray& code3,
                    const TextArray& code4, const TextArray& code5) {
  saveRecord(CodeData{.code1 = code1, .code2 = code2, .code3 = code3, .code4 = code4, .code5 = code5});
}

// These are the new counts, not amounts to add, and they are stored without a range check.
void SaveConsumeItem(int32_t item1, int32_t item2, int32_t item3, int32_t item4, int32_t item5,
                     int32_t item6, int32_t item7, int32_t item8, int32_t item9) {
  saveRecord(ConsumeData{.item1 = item1,
                         .item2 = item2,
                         .item3 = item3,
                         .item4 = item4,
                         .item5 = item5,
                         .item6 = item6,
                         .item7 = item7,
                         .item8 = item8,
                         .item9 = item9});
}

}  // namespace SaveSystem
