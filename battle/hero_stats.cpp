#include "battle/hero_stats.h"

#include <algorithm>

#include "data/armor_sets.h"
#include "data/enhancement_bonus.h"
#include "data/item_catalog.h"
#include "data/level_curve.h"
#include "data/passive_skill_bonus.h"
#include "data/saturating.h"
#include "playfield/level_tables.h"

namespace HeroStats {
namespace {

// Sums of the four stats, wide enough that no owned list can overflow them.
struct Sums {
  int64_t hp = 0, atk = 0, def = 0, spd = 0;
};

// The pieces worn: what the set test compares, -1 where a piece is missing.
struct Pieces {
  int32_t shield = -1, ball = -1, soul1 = -1, soul2 = -1;
  bool twoSouls = false;
};

bool inCatalogue(int32_t id) { return ItemCatalog::find(id) != nullptr; }

// Dungeon equipment: catalogue values, no enhancement; empty or unknown slots add nothing.
Pieces wearDungeon(const DungeonEquipment& d, Sums& sums, Result& out) {
  Pieces p;
  for (int32_t id : {d.ball, d.shield, d.soul1, d.soul2}) {
    if (const Item* item = ItemCatalog::find(id)) {
      sums.hp += item->hpup;
      sums.atk += item->atkup;
      sums.def += item->defup;
      sums.spd += item->spdup;
    }
  }
  if (inCatalogue(d.shield)) out.shieldSprite = p.shield = d.shield;
  if (inCatalogue(d.ball)) out.ballSprite = p.ball = d.ball;
  if (inCatalogue(d.soul1) && inCatalogue(d.soul2)) {
    p.soul1 = d.soul1;
    p.soul2 = d.soul2;
    p.twoSouls = true;
  }
  return p;
}

// The owned list: every equipped item with its enhancement; the first equipped soul is
// soul 1 and the last soul 2 (the same item when only one is worn).
Pieces wearOwned(std::span<const ItemOwn> owned, Sums& sums, Result& out) {
  Pieces p;
  for (const ItemOwn& item : owned) {
    if (!item.isEquip || !inCatalogue(item.itemId)) continue;
    sums.hp += ItemStats::enhancedStat(item, "hp");
    sums.atk += ItemStats::enhancedStat(item, "atk");
    sums.def += ItemStats::enhancedStat(item, "def");
    sums.spd += ItemStats::enhancedStat(item, "spd");
    if (item.type == "shield") {
      out.shieldSprite = p.shield = item.itemId;
    } else if (item.type == "ball") {
      out.ballSprite = p.ball = item.itemId;
    } else if (item.type == "soul") {
      if (!p.twoSouls) p.soul1 = item.itemId;
      p.soul2 = item.itemId;
      p.twoSouls = true;
    }
  }
  return p;
}

// "Double Damage" levels 1..3 add the base attack once, x 1.25 or x 1.5, rounded up.
int64_t doubleDamage(int32_t level, int64_t baseAtk) {
  switch (level) {
    case 1: return baseAtk;
    case 2: return ceilDiv(baseAtk * 5, 4);
    case 3: return ceilDiv(baseAtk * 3, 2);
    default: return 0;
  }
}

}  // namespace

Result compute(const Input& in) {
  Result out;
  const bool dungeon = playfield::LevelTables::isWeekdayDungeon(in.location);
  Sums equip;
  const Pieces pieces = dungeon ? wearDungeon(in.dungeon, equip, out) : wearOwned(in.owned, equip, out);

  Sums set;
  if (pieces.twoSouls) {
    const auto* row = ArmorSetTable::worn(pieces.shield, pieces.ball, pieces.soul1, pieces.soul2);
    if (!row) row = &ArmorSetTable::base();
    set = {row->hp, row->atk, row->def, row->spd};
    out.body = WornBody{row->number, row->key};
  }

  // Hit points never fall below 1: at 0 the hit-point service would ignore every change.
  out.maxhp = saturate32(std::max<int64_t>(1, set.hp + equip.hp + in.player.hp));
  if (dungeon && !in.firstOfRun) {
    const int64_t shifted = int64_t{in.previousHp} + out.maxhp - in.previousMaxhp;
    out.hp = saturate32(std::max<int64_t>(1, shifted));
  } else {
    out.hp = out.maxhp;
  }
  if (in.skipRandom) out.skipHeal = saturate32(ceilDiv(out.maxhp, 10));

  const int64_t atk = set.atk + equip.atk + PassiveSkillBonus::bonus(in.skills.skillATK1) + in.player.atk;
  out.def = saturate32(set.def + equip.def + PassiveSkillBonus::bonus(in.skills.skillDEF1) + in.player.def);
  out.spd = saturate32(set.spd + equip.spd + in.player.spd);
  out.level = characterLevelAt(in.player.exp).level;
  out.atk = out.damage = saturate32(atk + doubleDamage(in.skills.skillATK4, in.player.atk));
  return out;
}

}  // namespace HeroStats
