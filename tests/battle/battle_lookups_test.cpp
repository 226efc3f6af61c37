// The battle's small lookup tables: result slots, shot sprites, burst colours, skill icons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "battle/brick_explode_colour.h"
#include "battle/monster_shot_sprites.h"
#include "battle/result_slots.h"
#include "battle/skill_icons.h"
#include "data/battle_sprite_paths.h"

namespace {

TEST(ResultSlots, FindsFillTheFreeSlotsThenDropTheOldest) {
  ResultSlots::Slots slots = ResultSlots::kEmpty;
  slots = ResultSlots::withFound(slots, 10);
  EXPECT_EQ(slots, (ResultSlots::Slots{10, -1, -1, -1}));
  for (int32_t id : {11, 12, 13, 14}) slots = ResultSlots::withFound(slots, id);
  EXPECT_EQ(slots, (ResultSlots::Slots{11, 12, 13, 14}));
  slots = ResultSlots::withFound(slots, 0);  // catalogue id 0 is a find like any other
  EXPECT_EQ(slots, (ResultSlots::Slots{12, 13, 14, 0}));
}

TEST(ResultSlots, AFreeSlotBetweenTakenOnesIsFilledFirst) {
  EXPECT_EQ(ResultSlots::withFound({5, -1, 7, -1}, 9), (ResultSlots::Slots{5, 9, 7, -1}));
}

std::string shotField(std::string_view monsterId) {
  return std::string(MonsterShotSprites::fields()[MonsterShotSprites::slotFor(monsterId)]);
}

TEST(MonsterShotSprites, RuleIdsExceptionsAndTheSlimeDefault) {
  const std::pair<const char*, const char*> cases[] = {
      // Ids under the rule.
      {"wolf", "monsterAttackWolf"},
      {"slimeBigRed", "monsterAttackSlimeBigRed"},
      {"elementalGreenBig", "monsterAttackElementalGreenBig"},
      {"chineseTiger", "monsterAttackChineseTiger"},
      {"slimeMetal", "monsterAttackSlimeMetal"},
      // Every exception: the parts of one boss share a sprite.
      {"golemBody", "monsterAttackGolem"}, {"golemArm", "monsterAttackGolem"},
      {"raflesiaBody", "monsterAttackRaflesia"}, {"raflesiaFlower", "monsterAttackRaflesia"},
      {"raflesiaRoot", "monsterAttackRaflesia"},
      {"slimeBlue", "monsterAttackSlime"}, {"slimeBigBlue", "monsterAttackSlimeBig"},
      {"fishBlue", "monsterAttackFish"}, {"fishBigBlue", "monsterAttackFishBig"},
      {"nessieBody", "monsterAttackNessie"}, {"nessieTail", "monsterAttackNessie"},
      {"nessieHand", "monsterAttackNessie"},
      {"blazeHead", "monsterAttackBlazeFire"}, {"blazeClaw", "monsterAttackBlazeFire"},
      {"blazeWing", "monsterAttackBlazeFire"}, {"blazeBody", "monsterAttackBlazeFire"},
      {"slimeBigMetal", "monsterAttackSlimeMetalBig"},
      {"basiliskHead", "monsterAttackBasilisk"}, {"basiliskTail", "monsterAttackBasilisk"},
      {"basiliskSickle", "monsterAttackBasilisk"},
      {"yetiHead", "monsterAttackYeti"}, {"yetiWood", "monsterAttackYeti"},
      {"yetiBody", "monsterAttackYeti"}, {"yetiHand", "monsterAttackYeti"},
      {"boltHead", "monsterAttackBoltFire"}, {"boltClaw", "monsterAttackBoltFire"},
      {"boltWing", "monsterAttackBoltFire"}, {"boltBody", "monsterAttackBoltFire"},
      {"terrorHead", "monsterAttackTerror"}, {"terrorHand", "monsterAttackTerror"},
      {"gaiaHead", "monsterAttackGaiaFire"}, {"gaiaClaw", "monsterAttackGaiaFire"},
      {"gaiaWing", "monsterAttackGaiaFire"}, {"gaiaBody", "monsterAttackGaiaFire"},
      {"leviHead", "monsterAttackLeviFire"}, {"leviClaw", "monsterAttackLeviFire"},
      {"leviWing", "monsterAttackLeviFire"}, {"leviBody", "monsterAttackLeviFire"},
      {"cyclopBody", "monsterAttackCyclop"}, {"cyclopLeg", "monsterAttackCyclop"},
      {"cyclopHand", "monsterAttackCyclop"},
      {"halloweenpumpkin", "monsterAttackHalloween"},
      // Not named: the slime shot, whatever the text looks like.
      {"dragon", "monsterAttackSlime"}, {"", "monsterAttackSlime"}, {"Wolf", "monsterAttackSlime"},
      {"golem", "monsterAttackSlime"}, {"blazeClawBig", "monsterAttackSlime"},
  };
  for (const auto& [id, field] : cases) EXPECT_EQ(shotField(id), field) << id;
}

TEST(MonsterShotSprites, SeventyOfTheFieldsAreReturnedNeverTheClaws) {
  const auto fields = MonsterShotSprites::fields();
  EXPECT_EQ(std::set<std::string_view>(fields.begin(), fields.end()).size(), fields.size());
  for (std::string_view claw :
       {"monsterAttackBlazeClaw", "monsterAttackBoltClaw", "monsterAttackGaiaClaw", "monsterAttackLeviClaw"})
    EXPECT_NE(std::find(fields.begin(), fields.end(), claw), fields.end()) << claw;
  // Every field but the claws is some id's shot: the rule ids give them their own names.
  std::set<std::size_t> returned;
  for (std::string_view field : fields) {
    if (field.ends_with("Claw")) continue;
    std::string id(field.substr(std::string_view("monsterAttack").size()));
    id[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(id[0])));
    returned.insert(MonsterShotSprites::slotFor(id));
  }
  for (const char* id : {"golemBody", "raflesiaRoot", "nessieTail", "blazeHead", "slimeBigMetal", "basiliskTail",
                         "yetiHand", "boltWing", "terrorHand", "gaiaClaw", "leviWing", "cyclopLeg", "halloweenpumpkin"})
    returned.insert(MonsterShotSprites::slotFor(id));
  EXPECT_EQ(returned.size(), 70u);
}

TEST(BrickExplodeColour, OneIdPerColourAndTheGrassGreenForAnyOther) {
  struct Case {
    const char* brick;
    int r, g, b;
  };
  const Case cases[] = {
      {"grass", 108, 170, 119},       {"easterEgg2", 85, 111, 99},   {"caveStalakmit", 190, 150, 94},
      {"stoneForest", 112, 104, 120}, {"lotusFlower", 149, 67, 70},  {"leviBubble", 78, 95, 146},
      {"caveMushroom", 65, 57, 116},  {"leviCorral", 133, 48, 48},   {"gemSnow", 65, 106, 162},
      {"christmasbox", 65, 106, 162}, {"chestGold", 108, 170, 119},  {"", 108, 170, 119},
      {"Grass", 108, 170, 119},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BrickExplodeColour::forBrick(c.brick), vel::Colour::bytes(c.r, c.g, c.b, 255)) << c.brick;
}

TEST(SkillIcons, FourteenKeysHaveAnIconThePassiveAndUnknownOnesNone) {
  const auto icons = BattleSpritePaths::skillIcons();
  const std::pair<const char*, const char*> named[] = {
      {"hp1", "skillIconHP1"},   {"hp2", "skillIconHP2"},   {"hp3", "skillIconHP3"},   {"hp4", "skillIconHP4"},
      {"atk2", "skillIconATK2"}, {"atk3", "skillIconATK3"}, {"atk4", "skillIconATK4"}, {"def2", "skillIconDEF2"},
      {"def3", "skillIconDEF3"}, {"def4", "skillIconDEF4"}, {"spd1", "skillIconSPD1"}, {"spd2", "skillIconSPD2"},
      {"spd3", "skillIconSPD3"}, {"spd4", "skillIconSPD4"},
  };
  for (const auto& [key, field] : named) {
    const auto i = SkillIcons::iconFor(key);
    ASSERT_TRUE(i) << key;
    EXPECT_EQ(icons[*i].field, field) << key;
  }
  for (const char* key : {"atk1", "def1", "hp5", "HP1", "", "revive"}) EXPECT_FALSE(SkillIcons::iconFor(key)) << key;
}

}  // namespace
