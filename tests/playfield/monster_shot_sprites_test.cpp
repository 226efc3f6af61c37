/*
 * Checks the mapping from monster ids to shot sprite fields from both ends. The first test goes
 * from id to field name through slotFor() and fields(), covering ids that follow the naming rule,
 * the exceptions and ids that are not known. The second starts from the field names, turns them
 * back into ids and counts how many different slots come out. A new sprite or exception therefore
 * usually means a change to both the table and the count.
 */
#include "playfield/monster_shot_sprites.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace playfield;

// slotFor() gives an index into fields() for unknown ids too, the slime's, so there is no empty
// result to handle here.
std::string shotField(std::string_view monsterId) {
  return std::string(MonsterShotSprites::fields()[MonsterShotSprites::slotFor(monsterId)]);
}

// The rule puts "monsterAttack" before the id with its first letter raised: "wolf" gives
// "monsterAttackWolf". Exceptions are matched by the whole id and by case, so "golemBody" finds
// the golem's shot while "golem" and "Wolf" fall back to the slime's.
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
    // Undoes the rule's capital: "SlimeBigRed" becomes "slimeBigRed". The cast is there because
    // tolower is undefined for negative char values.
    id[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(id[0])));
    // A field whose name is no id, such as "golem", lands on the slime's slot, which the set holds
    // once however often it comes.
    returned.insert(MonsterShotSprites::slotFor(id));
  }
  // One id for each field the loop above cannot reach by name, 13 in all; the other 57 slots come
  // from the rule ids.
  for (const char* id : {"golemBody", "raflesiaRoot", "nessieTail", "blazeHead", "slimeBigMetal", "basiliskTail",
                         "yetiHand", "boltWing", "terrorHand", "gaiaClaw", "leviWing", "cyclopLeg", "halloweenpumpkin"})
    returned.insert(MonsterShotSprites::slotFor(id));
  EXPECT_EQ(returned.size(), 70u);
}

}  // namespace
