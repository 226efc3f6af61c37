// The balance envelope: each reference hero clears the levels its rule names within its
// budget of ball hits (the sum of ceil(hits / damage) over what the level holds and what
// the battle may add to it: the seasonal object or monster, a chest, the gift boxes of a
// tree) and survives its number of hurting shots of the strongest monster that may stand
// there (rare and seasonal monsters included).
#include <algorithm>

#include "playfield/content_paths.h"
#include "playfield/content_validator_rules.h"
#include "playfield/level_tables.h"
#include "playfield/reference_heroes.h"

namespace playfield::ValidatorRules {
namespace {

// The Christmas and Easter bricks and the metal slimes take 1 a hit, whatever the damage.
bool takesOneAHit(std::string_view id) {
  return id == "christmastree" || id == "christmasbox" || id == "easterBasket" || id == "easterEgg1" ||
         id == "easterEgg2" || id == "slimeMetal" || id == "slimeBigMetal";
}

std::int64_t hitsFor(std::string_view id, std::int64_t hp, std::int64_t damage) {
  if (hp <= 0) return 0;
  if (takesOneAHit(id) || damage <= 1) return hp;
  return (hp + damage - 1) / damage;
}

struct Load {
  std::int64_t hits = 0;
  std::int32_t strongestAtk = 0;
  std::string strongest;
};

Load loadOf(const BattleContent& c, const LayoutRecord& l, std::int32_t damage) {
  Load load;
  auto monster = [&](const MonsterRecord& m, bool counted) {
    if (counted) load.hits += hitsFor(m.monsterID, m.maxhp, damage);
    if (m.atk > load.strongestAtk) {
      load.strongestAtk = m.atk;
      load.strongest = m.monsterID;
    }
  };
  for (const BrickRecord& b : l.bricks) {
    load.hits += hitsFor(b.brickID, b.hitsToBreak, damage);
    // A tree or basket drops a gift box at each fifth of its hits and when it breaks.
    if (b.hpBar) {
      const BrickRecord* box = c.findFieldBrick(b.brickID == "christmastree" ? ContentPaths::kGiftBox : ContentPaths::kEasterEgg1);
      if (box != nullptr) load.hits += (b.hitsToBreak / 5) * hitsFor(box->brickID, box->hitsToBreak, damage);
    }
  }
  for (const MonsterRecord& m : l.monsters) monster(m, true);
  for (const BossRecord& b : l.bosses)
    for (const MonsterRecord& p : b.parts) monster(p, true);

  // What the battle may add: a seasonal object on the world's levels 1 and 3 and on
  // "metal" level 3, a seasonal monster on the world's level 2, a chest on its level 3.
  const auto* row = LevelTables::layoutRow(l.location);
  const bool world = row != nullptr && row->kind == LevelTables::LayoutKind::World;
  const bool metal = row != nullptr && row->kind == LevelTables::LayoutKind::Metal;
  auto hardest = [&](std::initializer_list<std::string_view> paths) {
    std::int64_t most = 0;
    for (auto p : paths)
      if (const BrickRecord* b = c.findFieldBrick(p)) most = std::max(most, hitsFor(b->brickID, b->hitsToBreak, damage));
    return most;
  };
  if ((world && l.level != 1) || (metal && l.level == 2))
    load.hits += hardest({ContentPaths::kHalloweenObj, ContentPaths::kChineseObj});
  if (world && l.level == 2) load.hits += hardest({ContentPaths::kChestNormal, ContentPaths::kChestSilver, ContentPaths::kChestGold});
  std::int64_t seasonal = 0;
  for (const MonsterRecord* m : seasonalMonstersFor(c, l)) {
    seasonal = std::max(seasonal, hitsFor(m->monsterID, m->maxhp, damage));
    monster(*m, false);
  }
  load.hits += seasonal;
  for (const MonsterRecord* m : rareMonstersFor(c, l)) monster(*m, false);  // not needed to clear the level
  return load;
}

}  // namespace

void checkBalance(const BattleContent& c, Findings& findings) {
  for (const BalanceRule& rule : balanceEnvelope()) {
    const ReferenceHero* hero = referenceHero(rule.hero);
    if (hero == nullptr) continue;
    for (const LayoutRecord& l : c.layouts) {
      if (std::find(rule.locations.begin(), rule.locations.end(), l.location) == rule.locations.end() ||
          l.stage < rule.firstStage || l.stage > rule.lastStage)
        continue;
      const Load load = loadOf(c, l, hero->damage);
      if (load.hits > rule.maxBallHits)
        findings.add("balance.hits", l.path,
                     std::string(hero->name) + " hero needs " + std::to_string(load.hits) + " ball hits, more than " +
                         std::to_string(rule.maxBallHits));
      const std::int64_t perShot = std::max<std::int64_t>(1, std::int64_t{load.strongestAtk} - hero->def);
      if (perShot * rule.shotsSurvived >= hero->maxhp)
        findings.add("balance.shots", l.path,
                     std::string(hero->name) + " hero does not survive " + std::to_string(rule.shotsSurvived) +
                         " shots of " + load.strongest + " (" + std::to_string(perShot) + " each, " +
                         std::to_string(hero->maxhp) + " HP)");
    }
  }
}

}  // namespace playfield::ValidatorRules
