/*
 * Declares the ten save records and, for each, a compile-time table that ties a stream member name
 * to a struct member and to its default or array length. The templates in data/record_streams.h
 * walk these tables to make default records, write graphs and read them back, so a member without
 * a row is neither saved nor loaded. The initialisers in the structs are not the game's defaults:
 * PlayerData{} has hp 0, while its table gives 20. SaveRecords lists the record types, and
 * anySaveRecord tries them in turn, for example to match a class name known only at run time.
 */
#pragma once
// The save records, one per save file: plain aggregates (build them with designated
// initialisers, PlayerData{.exp = 0, .hp = 20, ...}), each with its class name, its
// file and the table of its members in the stream (data/record_fields.h), which
// also gives the file's default record. ItemOwn and PetOwn, the list elements, live
// in data/item.h. Adding a record: its struct here, its name in SaveRecords below,
// and its load and save operations in data/save_files.h.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/item.h"
#include "data/record_fields.h"

// The lengths the screens index the arrays with.
inline constexpr std::size_t kStagesPerLocation = 20;
// The array lengths here go into the tables as padding lengths, so they are a floor and not a cap:
// a longer stored array stays whole. Index up to them only in a record that came from
// defaultRecord or a reader, because the vectors of a plain QuestData{} are empty.
inline constexpr std::size_t kAchievementCount = 60;
inline constexpr std::size_t kBigMonsterCount = 20;
inline constexpr std::size_t kPrizeBoardLength = 10;
inline constexpr std::size_t kCodeSlots = 20;
// Fills the padded slots of CodeData. It is one character long and a redeemable code has 10, so no
// code can be mistaken for it.
inline constexpr std::string_view kFreeCode = "0";

// The defaults of the two lists (data/save_defaults.cpp).
std::vector<ItemOwn> starterInventory();  // the Wooden Shield and the Wooden Ball, both equipped
// Both functions are put into their list rows uncalled. fields() is constexpr and can pass on a
// function's address, while the vector itself has to be built at run time.
std::vector<PetOwn> startingPets();       // the six pets of the pet catalogue, none owned

// The player record of "/player.wps"; its defaults are the new player.
struct PlayerData {
  int32_t exp = 0;
  int32_t hp = 0;
  int32_t atk = 0;
  int32_t def = 0;
  int32_t spd = 0;
  int32_t totalPoint = 0;
  int32_t remainingPoint = 0;
  int32_t gold = 0;
  int32_t gem = 0;
  int32_t energy = 0;
  int32_t maxSlot = 0;
  bool isFreeAds = false;
  bool isFreeEnergy = false;

  // Compares member by member, so a newly added member takes part without a change here.
  bool operator==(const PlayerData&) const = default;

  // This text has to equal the class name at the root of the stream, letter for letter: root()
  // refuses any other, and normalizeRecordGraph finds the record by it. Changing it would make
  // existing files unreadable as this record.
  static constexpr std::string_view kClassName = "PlayerData";
  // With the leading slash, std::filesystem on POSIX sees an absolute path, so joining it to a
  // directory with operator/ would drop the directory. Append it as text instead.
  static constexpr std::string_view kFile = "/player.wps";
  // Row order is the order in which the members are written. Reading goes by name, so a stream
  // with its members in another order still loads.
  static constexpr auto fields() {
    using R = PlayerData;
    // The rows differ in type, int32 beside boolean, so they sit in a tuple that is walked by
    // templates and not in an array with a loop.
    return std::tuple{
        field::int32("exp", &R::exp),
        field::int32("hp", &R::hp, 20),
        field::int32("atk", &R::atk, 1),
        field::int32("def", &R::def, 1),
        field::int32("spd", &R::spd, 1),
        field::int32("totalPoint", &R::totalPoint),
        field::int32("remainingPoint", &R::remainingPoint),
        field::int32("gold", &R::gold, 100),
        field::int32("gem", &R::gem),
        field::int32("energy", &R::energy, 20),
        field::int32("maxSlot", &R::maxSlot, 60),
        field::boolean("isFreeAds", &R::isFreeAds),
        field::boolean("isFreeEnergy", &R::isFreeEnergy),
    };
  }
};

// The owned items of "/item.wps".
struct ItemData {
  // A list and not an array in the stream: it is stored as an object with its own members, and
  // listElements refuses it when it is missing or null, where an int array would be padded.
  std::vector<ItemOwn> itemOwn{};

  bool operator==(const ItemData&) const = default;

  static constexpr std::string_view kClassName = "ItemData";
  static constexpr std::string_view kFile = "/item.wps";
  static constexpr auto fields() {
    using R = ItemData;
    // The third argument makes the default list. There is no length, so a stored list keeps its
    // own size, and an empty one stays empty.
    return std::tuple{
        field::list("itemOwn", &R::itemOwn, starterInventory),
    };
  }
};

// The pets of "/pet.wps" (list index == pet id).
struct PetData {
  // Position carries the id, so erasing or sorting entries would move the later pets to other ids.
  // A pet the player does not own still needs its entry.
  std::vector<PetOwn> petOwn{};

  bool operator==(const PetData&) const = default;

  static constexpr std::string_view kClassName = "PetData";
  static constexpr std::string_view kFile = "/pet.wps";
  static constexpr auto fields() {
    using R = PetData;
    // The default list gives ids 0 to 5 an entry, but a stored list is not padded to that length,
    // so check the size before indexing by id.
    return std::tuple{
        field::list("petOwn", &R::petOwn, startingPets),
    };
  }
};

// The skill levels of "/skill.wps" (0 = not learned).
struct SkillData {
  // A level added here needs a row in fields() as well. Without one the code still compiles, but
  // the level is left out of the file and is 0 after each load.
  int32_t skillHP1 = 0;
  int32_t skillHP2 = 0;
  int32_t skillHP3 = 0;
  int32_t skillHP4 = 0;
  int32_t skillHP5 = 0;
  int32_t skillATK1 = 0;
  int32_t skillATK2 = 0;
  int32_t skillATK3 = 0;
  int32_t skillATK4 = 0;
  int32_t skillATK5 = 0;
  int32_t skillDEF1 = 0;
  int32_t skillDEF2 = 0;
  int32_t skillDEF3 = 0;
  int32_t skillDEF4 = 0;
  int32_t skillDEF5 = 0;
  int32_t skillSPD1 = 0;
  int32_t skillSPD2 = 0;
  int32_t skillSPD3 = 0;
  int32_t skillSPD4 = 0;
  int32_t skillSPD5 = 0;

  bool operator==(const SkillData&) const = default;

  static constexpr std::string_view kClassName = "SkillData";
  static constexpr std::string_view kFile = "/skill.wps";
  static constexpr auto fields() {
    using R = SkillData;
    // All twenty pointers have the same type, so the compiler cannot notice a name paired with the
    // wrong member. Such a slip would store one skill's level under another's name.
    return std::tuple{
        field::int32("skillHP1", &R::skillHP1),
        field::int32("skillHP2", &R::skillHP2),
        field::int32("skillHP3", &R::skillHP3),
        field::int32("skillHP4", &R::skillHP4),
        field::int32("skillHP5", &R::skillHP5),
        field::int32("skillATK1", &R::skillATK1),
        field::int32("skillATK2", &R::skillATK2),
        field::int32("skillATK3", &R::skillATK3),
        field::int32("skillATK4", &R::skillATK4),
        field::int32("skillATK5", &R::skillATK5),
        field::int32("skillDEF1", &R::skillDEF1),
        field::int32("skillDEF2", &R::skillDEF2),
        field::int32("skillDEF3", &R::skillDEF3),
        field::int32("skillDEF4", &R::skillDEF4),
        field::int32("skillDEF5", &R::skillDEF5),
        field::int32("skillSPD1", &R::skillSPD1),
        field::int32("skillSPD2", &R::skillSPD2),
        field::int32("skillSPD3", &R::skillSPD3),
        field::int32("skillSPD4", &R::skillSPD4),
        field::int32("skillSPD5", &R::skillSPD5),
    };
  }
};

// The stars of "/stage.wps": element i holds the stars of stage i + 1.
struct StageData {
  // Positions count from 0 and stages from 1, so the stars of stage 7 of this array are stage1[6].
  std::vector<int32_t> stage1{};
  std::vector<int32_t> stage2{};
  std::vector<int32_t> stage3{};
  std::vector<int32_t> stage4{};
  std::vector<int32_t> stage5{};
  std::vector<int32_t> stage6{};
  std::vector<int32_t> stage7{};
  std::vector<int32_t> stage8{};
  std::vector<int32_t> stage9{};
  std::vector<int32_t> stage10{};
  std::vector<int32_t> stage11{};
  std::vector<int32_t> stage12{};
  std::vector<int32_t> stage13{};
  std::vector<int32_t> stage14{};
  std::vector<int32_t> stage15{};
  std::vector<int32_t> stage16{};
  std::vector<int32_t> stage17{};
  std::vector<int32_t> stage18{};
  std::vector<int32_t> stage19{};
  std::vector<int32_t> stage20{};
  // A file that lacks one of these arrays still loads, and the array comes back as 20 zeros.
  std::vector<int32_t> stageEvent1{};
  std::vector<int32_t> stageEvent2{};
  std::vector<int32_t> stageEvent3{};
  std::vector<int32_t> stageEvent4{};
  std::vector<int32_t> stageEvent5{};

  // Vectors compare by length too: a stage1 of {3} differs from the same array padded to 20,
  // although both show the same stars. Compare records after both have been padded.
  bool operator==(const StageData&) const = default;

  static constexpr std::string_view kClassName = "StageData";
  static constexpr std::string_view kFile = "/stage.wps";
  static constexpr auto fields() {
    using R = StageData;
    // The third argument is the padding length: a stored {3, 2} is read as 3, 2 and eighteen
    // zeros.
    return std::tuple{
        field::int32Array("stage1", &R::stage1, kStagesPerLocation),
        field::int32Array("stage2", &R::stage2, kStagesPerLocation),
        field::int32Array("stage3", &R::stage3, kStagesPerLocation),
        field::int32Array("stage4", &R::stage4, kStagesPerLocation),
        field::int32Array("stage5", &R::stage5, kStagesPerLocation),
        field::int32Array("stage6", &R::stage6, kStagesPerLocation),
        field::int32Array("stage7", &R::stage7, kStagesPerLocation),
        field::int32Array("stage8", &R::stage8, kStagesPerLocation),
        field::int32Array("stage9", &R::stage9, kStagesPerLocation),
        field::int32Array("stage10", &R::stage10, kStagesPerLocation),
        field::int32Array("stage11", &R::stage11, kStagesPerLocation),
        field::int32Array("stage12", &R::stage12, kStagesPerLocation),
        field::int32Array("stage13", &R::stage13, kStagesPerLocation),
        field::int32Array("stage14", &R::stage14, kStagesPerLocation),
        field::int32Array("stage15", &R::stage15, kStagesPerLocation),
        field::int32Array("stage16", &R::stage16, kStagesPerLocation),
        field::int32Array("stage17", &R::stage17, kStagesPerLocation),
        field::int32Array("stage18", &R::stage18, kStagesPerLocation),
        field::int32Array("stage19", &R::stage19, kStagesPerLocation),
        field::int32Array("stage20", &R::stage20, kStagesPerLocation),
        field::int32Array("stageEvent1", &R::stageEvent1, kStagesPerLocation),
        field::int32Array("stageEvent2", &R::stageEvent2, kStagesPerLocation),
        field::int32Array("stageEvent3", &R::stageEvent3, kStagesPerLocation),
        field::int32Array("stageEvent4", &R::stageEvent4, kStagesPerLocation),
        field::int32Array("stageEvent5", &R::stageEvent5, kStagesPerLocation),
    };
  }
};

// Achievement flags and big-monster kill counts of "/quest.wps".
struct QuestData {
  std::vector<int32_t> progress{};
  // The table sizes this one by kBigMonsterCount, so it holds the kill counts, and progress holds
  // the achievement flags.
  std::vector<int32_t> other{};

  bool operator==(const QuestData&) const = default;

  static constexpr std::string_view kClassName = "QuestData";
  static constexpr std::string_view kFile = "/quest.wps";
  static constexpr auto fields() {
    using R = QuestData;
    return std::tuple{
        field::int32Array("progress", &R::progress, kAchievementCount),
        field::int32Array("other", &R::other, kBigMonsterCount),
    };
  }
};

// Prize-board flags of "/questEvent.wps".
struct QuestEventData {
  // The flags are whole numbers in an Int32 array. A Boolean array under the same name would be
  // refused with NotInt32Array.
  std::vector<int32_t> event1{};
  std::vector<int32_t> event2{};
  std::vector<int32_t> event3{};
  std::vector<int32_t> event4{};
  std::vector<int32_t> event5{};

  bool operator==(const QuestEventData&) const = default;

  static constexpr std::string_view kClassName = "QuestEventData";
  static constexpr std::string_view kFile = "/questEvent.wps";
  static constexpr auto fields() {
    using R = QuestEventData;
    return std::tuple{
        field::int32Array("event1", &R::event1, kPrizeBoardLength),
        field::int32Array("event2", &R::event2, kPrizeBoardLength),
        field::int32Array("event3", &R::event3, kPrizeBoardLength),
        field::int32Array("event4", &R::event4, kPrizeBoardLength),
        field::int32Array("event5", &R::event5, kPrizeBoardLength),
    };
  }
};

// The login calendar of "/reward.wps": 0 locked, 1 claimable, 2 claimed; day 1 starts claimable.
struct RewardData {
  // The 0 here means locked. Day 1 becomes claimable through the 1 in its table row, so start a
  // new calendar from defaultRecord and not from RewardData{}.
  int32_t getLogin1 = 0;
  int32_t getLogin2 = 0;
  int32_t getLogin3 = 0;
  int32_t getLogin4 = 0;
  int32_t getLogin5 = 0;
  int32_t getLogin6 = 0;
  int32_t getLogin7 = 0;

  bool operator==(const RewardData&) const = default;

  static constexpr std::string_view kClassName = "RewardData";
  static constexpr std::string_view kFile = "/reward.wps";
  static constexpr auto fields() {
    using R = RewardData;
    return std::tuple{
        field::int32("getLogin1", &R::getLogin1, 1),
        field::int32("getLogin2", &R::getLogin2),
        field::int32("getLogin3", &R::getLogin3),
        field::int32("getLogin4", &R::getLogin4),
        field::int32("getLogin5", &R::getLogin5),
        field::int32("getLogin6", &R::getLogin6),
        field::int32("getLogin7", &R::getLogin7),
    };
  }
};

// The redeemed codes of "/code.wps" (kFreeCode marks a free slot).
struct CodeData {
  // RedeemCodes::saveRecordedCode picks one of these lists through a pointer to member, so all
  // five must keep the type std::vector<std::string>.
  std::vector<std::string> code1{};
  std::vector<std::string> code2{};
  std::vector<std::string> code3{};
  std::vector<std::string> code4{};
  std::vector<std::string> code5{};

  bool operator==(const CodeData&) const = default;

  static constexpr std::string_view kClassName = "CodeData";
  static constexpr std::string_view kFile = "/code.wps";
  static constexpr auto fields() {
    using R = CodeData;
    // Padding restores free slots: a stored list of two codes is read as those two and eighteen
    // "0" entries, which leaves room for more.
    return std::tuple{
        field::textArray("code1", &R::code1, kCodeSlots, kFreeCode),
        field::textArray("code2", &R::code2, kCodeSlots, kFreeCode),
        field::textArray("code3", &R::code3, kCodeSlots, kFreeCode),
        field::textArray("code4", &R::code4, kCodeSlots, kFreeCode),
        field::textArray("code5", &R::code5, kCodeSlots, kFreeCode),
    };
  }
};

// The consumable counters of "/consume.wps" (item1 chest tickets, item2 and item3 event shards).
struct ConsumeData {
  int32_t item1 = 0;
  int32_t item2 = 0;
  int32_t item3 = 0;
  int32_t item4 = 0;
  int32_t item5 = 0;
  int32_t item6 = 0;
  int32_t item7 = 0;
  int32_t item8 = 0;
  int32_t item9 = 0;

  bool operator==(const ConsumeData&) const = default;

  static constexpr std::string_view kClassName = "ConsumeData";
  static constexpr std::string_view kFile = "/consume.wps";
  static constexpr auto fields() {
    using R = ConsumeData;
    // The names in quotes are what the file holds. A struct member can be renamed freely as long
    // as its quoted name stays the same.
    return std::tuple{
        field::int32("item1", &R::item1),
        field::int32("item2", &R::item2),
        field::int32("item3", &R::item3),
        field::int32("item4", &R::item4),
        field::int32("item5", &R::item5),
        field::int32("item6", &R::item6),
        field::int32("item7", &R::item7),
        field::int32("item8", &R::item8),
        field::int32("item9", &R::item9),
    };
  }
};

// The records of the ten save files, in the order of their load operations.
using SaveRecords = std::tuple<PlayerData, ItemData, PetData, SkillData, StageData, QuestData,
                               QuestEventData, RewardData, CodeData, ConsumeData>;

// Calls f.template operator()<R>() for each record R of SaveRecords in order until
// one returns true; true when one did.
template <class F>
constexpr bool anySaveRecord(F&& f) {
  // The null pointer is never dereferenced. Its type alone lets the compiler deduce the record
  // types, so no record is built.
  return []<class... R>(F& g, std::tuple<R...>*) {
    // The fold over || stops at the first true: a callback looking for "PetData" runs for
    // PlayerData, ItemData and PetData, and for none after them. The callback must still compile
    // for each record type, since the stop happens at run time.
    return (... || g.template operator()<R>());
  }(f, static_cast<SaveRecords*>(nullptr));
}
