// A monster's death: the sound, the quest books and the soul drop, the burst, the rewards
// and shards, and the ending its id gives (removed, a boss's end, a part disabled).
#include <limits>

#include "data/item_catalog.h"
#include "data/item_grant.h"
#include "data/player_changes.h"
#include "data/pref_keys.h"
#include "data/save_files.h"
#include "engine/base/event_log.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "playfield/monster_death_rules.h"
#include "playfield/monster_script.h"
#include "playfield/rare_kills.h"
#include "playfield/soul_drop_table.h"

namespace playfield {
namespace {

constexpr double kRemovalSeconds = 0.5;   // a dead monster, or a world boss's core, goes then
constexpr double kFleeSeconds = 1;        // a dungeon boss below stage 20 asks for its end then
constexpr double kLastStageSeconds = 0.5; // on a dungeon's stage 20
constexpr double kBurstSeconds = 1.5;
constexpr double kSoulEffectSeconds = 2;
constexpr int32_t kLastDungeonStage = 20;

int32_t plusOne(int32_t v) { return v == std::numeric_limits<int32_t>::max() ? v : v + 1; }

// The soul effect's animation takes the grades "1".."5"; any other grade leaves it unset.
std::optional<int> gradeNumber(std::string_view grade) {
  if (grade.size() == 1 && grade[0] >= '1' && grade[0] <= '5') return grade[0] - '0';
  return std::nullopt;
}

}  // namespace

void MonsterScript::die(BossParts::DeathCause cause) {
  BattleLink* link = battle();
  if (died_ || link == nullptr) return;
  died_ = true;
  vel::logEvent("monsterDeath", {gameObject().id(), monsterID});
  link->playDestroyMonster();
  chanceDropSoul();
  setParticleColor();
  link->UpdateExp(exp);
  link->UpdateGold(gold);
  if (const int32_t gems = MonsterDeathRules::gems(monsterID, cause); gems > 0) link->UpdateGem(gems);
  if (const auto shards = MonsterDeathRules::shards(monsterID)) {
    BattleState& state = link->battle();
    state.totalShard = static_cast<int32_t>(
        std::min<int64_t>(static_cast<int64_t>(state.totalShard) + shards->count, std::numeric_limits<int32_t>::max()));
    int32_t items[9] = {};
    items[shards->consumeItem - 1] = shards->count;
    SaveSystem::ConsumeDataChanges(items[0], items[1], items[2], items[3], items[4], items[5], items[6], items[7],
                                   items[8]);
  }
  end(cause);
}

void MonsterScript::end(BossParts::DeathCause cause) {
  BattleLink* link = battle();
  switch (BossParts::ending(monsterID, cause)) {
    case BossParts::Ending::Removed:
      scene().destroy(gameObject(), kRemovalSeconds);
      return;
    case BossParts::Ending::WorldBossEnd:
      link->gameOverBossDefeat();
      destroyCore(kRemovalSeconds);
      return;
    case BossParts::Ending::NessieEnd:
      link->gameOverBossDefeat();
      scene().destroy(gameObject(), kRemovalSeconds);
      return;
    case BossParts::Ending::DungeonBossEnd:
      endDungeonBoss();
      return;
    case BossParts::Ending::Disabled:
      if (vel::Animator* boss = familyAnimator()) boss->setBool("isDisabled", true);
      isDisable = true;
      for (auto* c : gameObject().getComponents<vel::PolygonCollider>()) c->setEnabled(false);
      startRoutine(backtoIddle());
      return;
  }
}

void MonsterScript::endDungeonBoss() {
  if (battle()->battle().gameStage < kLastDungeonStage) {
    if (animatorMonsterCore) animatorMonsterCore->setBool("isFlee", true);
    invoke("gameOverBossDefeat", kFleeSeconds);
    return;
  }
  // The request goes first: a call due with the core's removal runs before it, while the
  // part still stands.
  invoke("gameOverBossDefeat", kLastStageSeconds);
  destroyCore(kRemovalSeconds);
}

// The boss core goes with every part on it; a part standing without one goes alone.
void MonsterScript::destroyCore(double seconds) {
  vel::GameObject* core = scene().findWithTag("monsterCore");
  scene().destroy(core ? *core : gameObject(), seconds);
}

void MonsterScript::gameOverBossDefeat() {
  if (BattleLink* link = battle()) link->gameOverBossDefeat();
}

void MonsterScript::setParticleColor() {
  if (!effectMonsterHit) return;
  vel::GameObject& burst = scene().instantiate(*effectMonsterHit, transform().position(), transform().rotation());
  if (const auto* row = MonsterDeathRules::burstOf(monsterID))
    if (auto* particles = burst.getComponentInChildren<vel::ParticleBurst>(true))
      particles->setStartColour(row->first, row->second);
  scene().destroy(burst, kBurstSeconds);
}

void MonsterScript::chanceDropSoul() {
  BattleLink* link = battle();
  if (link == nullptr) return;
  if (RareKills::isRareKill(monsterID, link->battle().gameLocation))
    setPrefInt(PrefKey::weeklyTotalRare, plusOne(prefInt(PrefKey::weeklyTotalRare)));

  const QuestData quest = SaveSystem::LoadQuest();
  std::vector<int32_t> other = quest.other;
  if (const auto element = RareKills::bigMonsterElement(monsterID); element && *element < other.size())
    other[*element] = plusOne(other[*element]);
  SaveSystem::SaveQuest(quest.progress, other);

  link->UpdateNumberOfBricks();

  const int roll = draws->range(1, 101);
  if (roll > dropChance || isGetSoul) return;
  isGetSoul = true;
  link->playGetItemSoul();

  std::string grade = "1";
  if (const auto soul = SoulDropTable::soulOf(monsterID)) {
    if (vel::Status granted = SaveSystem::grantItem(*soul); granted.ok()) {
      link->updateGetItemID(*soul);
      grade = ItemCatalog::find(*soul)->grade;
    } else {
      vel::logError("soul drop of \"" + monsterID + "\": " + granted.error().message);
    }
  }
  if (!soulGet) return;
  vel::GameObject& effect = scene().instantiate(*soulGet, transform().position(), transform().rotation());
  if (const auto number = gradeNumber(grade))
    if (auto* anim = effect.getComponentInChildren<vel::Animator>(true)) anim->setInteger("grade", *number);
  scene().destroy(effect, kSoulEffectSeconds);
}

}  // namespace playfield
