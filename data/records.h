#pragma once
// The save records, one per save file. Plain data: public fields in the order of
// their members in the file, and a constructor taking every field in that order.
// ItemOwn and PetOwn, the list elements, live in data/item.h.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/item.h"

// The player record of "/player.wps".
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

  PlayerData() = default;
  PlayerData(int32_t exp, int32_t hp, int32_t atk, int32_t def, int32_t spd,
      int32_t totalPoint, int32_t remainingPoint, int32_t gold, int32_t gem, int32_t energy,
      int32_t maxSlot, bool isFreeAds, bool isFreeEnergy)
      : exp(exp), hp(hp), atk(atk), def(def), spd(spd), totalPoint(totalPoint),
        remainingPoint(remainingPoint), gold(gold), gem(gem), energy(energy), maxSlot(maxSlot),
        isFreeAds(isFreeAds), isFreeEnergy(isFreeEnergy) {}

  bool operator==(const PlayerData&) const = default;
};

// The owned items of "/item.wps".
struct ItemData {
  std::vector<ItemOwn> itemOwn;

  ItemData() = default;
  explicit ItemData(std::vector<ItemOwn> itemOwn)
      : itemOwn(std::move(itemOwn)) {}

  bool operator==(const ItemData&) const = default;
};

// The pets of "/pet.wps" (list index == pet id).
struct PetData {
  std::vector<PetOwn> petOwn;

  PetData() = default;
  explicit PetData(std::vector<PetOwn> petOwn)
      : petOwn(std::move(petOwn)) {}

  bool operator==(const PetData&) const = default;
};

// The skill levels of "/skill.wps" (0 = not learned).
struct SkillData {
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

  SkillData() = default;
  SkillData(int32_t skillHP1, int32_t skillHP2, int32_t skillHP3, int32_t skillHP4,
      int32_t skillHP5, int32_t skillATK1, int32_t skillATK2, int32_t skillATK3,
      int32_t skillATK4, int32_t skillATK5, int32_t skillDEF1, int32_t skillDEF2,
      int32_t skillDEF3, int32_t skillDEF4, int32_t skillDEF5, int32_t skillSPD1,
      int32_t skillSPD2, int32_t skillSPD3, int32_t skillSPD4, int32_t skillSPD5)
      : skillHP1(skillHP1), skillHP2(skillHP2), skillHP3(skillHP3), skillHP4(skillHP4),
        skillHP5(skillHP5), skillATK1(skillATK1), skillATK2(skillATK2), skillATK3(skillATK3),
        skillATK4(skillATK4), skillATK5(skillATK5), skillDEF1(skillDEF1), skillDEF2(skillDEF2),
        skillDEF3(skillDEF3), skillDEF4(skillDEF4), skillDEF5(skillDEF5), skillSPD1(skillSPD1),
        skillSPD2(skillSPD2), skillSPD3(skillSPD3), skillSPD4(skillSPD4),
        skillSPD5(skillSPD5) {}

  bool operator==(const SkillData&) const = default;
};

// The stars of "/stage.wps": element i holds the stars of stage i + 1.
struct StageData {
  std::vector<int32_t> stage1;
  std::vector<int32_t> stage2;
  std::vector<int32_t> stage3;
  std::vector<int32_t> stage4;
  std::vector<int32_t> stage5;
  std::vector<int32_t> stage6;
  std::vector<int32_t> stage7;
  std::vector<int32_t> stage8;
  std::vector<int32_t> stage9;
  std::vector<int32_t> stage10;
  std::vector<int32_t> stage11;
  std::vector<int32_t> stage12;
  std::vector<int32_t> stage13;
  std::vector<int32_t> stage14;
  std::vector<int32_t> stage15;
  std::vector<int32_t> stage16;
  std::vector<int32_t> stage17;
  std::vector<int32_t> stage18;
  std::vector<int32_t> stage19;
  std::vector<int32_t> stage20;
  std::vector<int32_t> stageEvent1;
  std::vector<int32_t> stageEvent2;
  std::vector<int32_t> stageEvent3;
  std::vector<int32_t> stageEvent4;
  std::vector<int32_t> stageEvent5;

  StageData() = default;
  StageData(std::vector<int32_t> stage1, std::vector<int32_t> stage2,
      std::vector<int32_t> stage3, std::vector<int32_t> stage4, std::vector<int32_t> stage5,
      std::vector<int32_t> stage6, std::vector<int32_t> stage7, std::vector<int32_t> stage8,
      std::vector<int32_t> stage9, std::vector<int32_t> stage10, std::vector<int32_t> stage11,
      std::vector<int32_t> stage12, std::vector<int32_t> stage13, std::vector<int32_t> stage14,
      std::vector<int32_t> stage15, std::vector<int32_t> stage16, std::vector<int32_t> stage17,
      std::vector<int32_t> stage18, std::vector<int32_t> stage19, std::vector<int32_t> stage20,
      std::vector<int32_t> stageEvent1, std::vector<int32_t> stageEvent2,
      std::vector<int32_t> stageEvent3, std::vector<int32_t> stageEvent4,
      std::vector<int32_t> stageEvent5)
      : stage1(std::move(stage1)), stage2(std::move(stage2)), stage3(std::move(stage3)),
        stage4(std::move(stage4)), stage5(std::move(stage5)), stage6(std::move(stage6)),
        stage7(std::move(stage7)), stage8(std::move(stage8)), stage9(std::move(stage9)),
        stage10(std::move(stage10)), stage11(std::move(stage11)), stage12(std::move(stage12)),
        stage13(std::move(stage13)), stage14(std::move(stage14)), stage15(std::move(stage15)),
        stage16(std::move(stage16)), stage17(std::move(stage17)), stage18(std::move(stage18)),
        stage19(std::move(stage19)), stage20(std::move(stage20)),
        stageEvent1(std::move(stageEvent1)), stageEvent2(std::move(stageEvent2)),
        stageEvent3(std::move(stageEvent3)), stageEvent4(std::move(stageEvent4)),
        stageEvent5(std::move(stageEvent5)) {}

  bool operator==(const StageData&) const = default;
};

// Achievement flags and big-monster kill counts of "/quest.wps".
struct QuestData {
  std::vector<int32_t> progress;
  std::vector<int32_t> other;

  QuestData() = default;
  QuestData(std::vector<int32_t> progress, std::vector<int32_t> other)
      : progress(std::move(progress)), other(std::move(other)) {}

  bool operator==(const QuestData&) const = default;
};

// Prize-board flags of "/questEvent.wps".
struct QuestEventData {
  std::vector<int32_t> event1;
  std::vector<int32_t> event2;
  std::vector<int32_t> event3;
  std::vector<int32_t> event4;
  std::vector<int32_t> event5;

  QuestEventData() = default;
  QuestEventData(std::vector<int32_t> event1, std::vector<int32_t> event2,
      std::vector<int32_t> event3, std::vector<int32_t> event4, std::vector<int32_t> event5)
      : event1(std::move(event1)), event2(std::move(event2)), event3(std::move(event3)),
        event4(std::move(event4)), event5(std::move(event5)) {}

  bool operator==(const QuestEventData&) const = default;
};

// The login calendar of "/reward.wps": 0 locked, 1 claimable, 2 claimed.
struct RewardData {
  int32_t getLogin1 = 0;
  int32_t getLogin2 = 0;
  int32_t getLogin3 = 0;
  int32_t getLogin4 = 0;
  int32_t getLogin5 = 0;
  int32_t getLogin6 = 0;
  int32_t getLogin7 = 0;

  RewardData() = default;
  RewardData(int32_t getLogin1, int32_t getLogin2, int32_t getLogin3, int32_t getLogin4,
      int32_t getLogin5, int32_t getLogin6, int32_t getLogin7)
      : getLogin1(getLogin1), getLogin2(getLogin2), getLogin3(getLogin3), getLogin4(getLogin4),
        getLogin5(getLogin5), getLogin6(getLogin6), getLogin7(getLogin7) {}

  bool operator==(const RewardData&) const = default;
};

// The redeemed codes of "/code.wps" ("0" marks a free slot).
struct CodeData {
  std::vector<std::string> code1;
  std::vector<std::string> code2;
  std::vector<std::string> code3;
  std::vector<std::string> code4;
  std::vector<std::string> code5;

  CodeData() = default;
  CodeData(std::vector<std::string> code1, std::vector<std::string> code2,
      std::vector<std::string> code3, std::vector<std::string> code4,
      std::vector<std::string> code5)
      : code1(std::move(code1)), code2(std::move(code2)), code3(std::move(code3)),
        code4(std::move(code4)), code5(std::move(code5)) {}

  bool operator==(const CodeData&) const = default;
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

  ConsumeData() = default;
  ConsumeData(int32_t item1, int32_t item2, int32_t item3, int32_t item4, int32_t item5,
      int32_t item6, int32_t item7, int32_t item8, int32_t item9)
      : item1(item1), item2(item2), item3(item3), item4(item4), item5(item5), item6(item6),
        item7(item7), item8(item8), item9(item9) {}

  bool operator==(const ConsumeData&) const = default;
};
