#pragma once
// What a monster's death pays and shows besides its gold and experience, by monster id:
// the gems of the big monsters, the event shards of the seasonal monsters and the
// colours of the death burst. Every id outside a table gets its default: no gems, no
// shards, the burst template's own colours. How a boss part's death ends its boss is
// boss_parts.h's.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/colour.h"
#include "playfield/boss_parts.h"

namespace playfield::MonsterDeathRules {

// The gems a death pays: 5 for the big monsters and "slimeMetal"; "ghostBig" and
// "skullBig" pay them only when a burn tick kills them; 0 for every other id.
int32_t gems(std::string_view monsterID, BossParts::DeathCause cause);

// The event shards a seasonal monster's death adds, to the battle's count and to the
// stored counter ConsumeData.item<consumeItem>.
struct Shards {
  int consumeItem;  // 2 Halloween shards, 3 Chinese New Year shards
  int32_t count;
};
std::optional<Shards> shards(std::string_view monsterID);

// The death burst's colour range: each particle takes a colour between the two.
struct BurstRow {
  vel::Colour first;
  vel::Colour second;
  std::vector<std::string_view> monsterIDs;
};
// The seventeen rows.
const std::vector<BurstRow>& burstRows();
// The row of an id, or null: the burst keeps its template's colours.
const BurstRow* burstOf(std::string_view monsterID);

}  // namespace playfield::MonsterDeathRules
