#include "data/save_defaults.h"

#include "data/item_catalog.h"
#include "data/item_grant.h"
#include "data/pet_catalog.h"

namespace SaveDefaults {

namespace {

std::vector<int32_t> zeros(std::size_t n) { return std::vector<int32_t>(n, 0); }

ItemOwn equippedStarter(int32_t catalogId, int32_t position) {
  ItemOwn item = ownedItemFrom(*ItemCatalog::find(catalogId), position);
  item.isEquip = true;
  return item;
}

}  // namespace

PlayerData newPlayer() { return PlayerData(0, 20, 1, 1, 1, 0, 0, 100, 0, 20, 60, false, false); }

ItemData starterItems() {
  constexpr int32_t kWoodenShield = 0;
  constexpr int32_t kWoodenBall = 4;
  return ItemData({equippedStarter(kWoodenShield, 0), equippedStarter(kWoodenBall, 1)});
}

PetData pets() { return PetData(PetCatalog::defaultPets()); }

SkillData skills() { return SkillData(); }

StageData stages() {
  StageData s;
  for (std::vector<int32_t>* a :
       {&s.stage1, &s.stage2, &s.stage3, &s.stage4, &s.stage5, &s.stage6, &s.stage7,
        &s.stage8, &s.stage9, &s.stage10, &s.stage11, &s.stage12, &s.stage13, &s.stage14,
        &s.stage15, &s.stage16, &s.stage17, &s.stage18, &s.stage19, &s.stage20,
        &s.stageEvent1, &s.stageEvent2, &s.stageEvent3, &s.stageEvent4, &s.stageEvent5}) {
    *a = zeros(20);
  }
  return s;
}

QuestData quests() { return QuestData(zeros(60), zeros(20)); }

QuestEventData prizeBoards() {
  return QuestEventData(zeros(10), zeros(10), zeros(10), zeros(10), zeros(10));
}

RewardData loginCalendar() { return RewardData(1, 0, 0, 0, 0, 0, 0); }

CodeData codes() {
  std::vector<std::string> free(20, "0");
  return CodeData(free, free, free, free, free);
}

ConsumeData consumables() { return ConsumeData(); }

}  // namespace SaveDefaults
