#pragma once
// Which of the battle's shot sprites a monster's volley uses, by monster id. The
// scene holds the sprites in fields named "monsterAttack..." (74 of them); this is the
// table from id to field, with the slime shot for every id it does not name.
#include <cstddef>
#include <span>
#include <string_view>

namespace playfield::MonsterShotSprites {

inline constexpr std::size_t kFieldCount = 74;

// The fields by slot; the four claw fields, which no monster uses, come last.
std::span<const std::string_view> fields();

// The slot (index into fields()) of a monster's shot sprite.
std::size_t slotFor(std::string_view monsterId);

}  // namespace playfield::MonsterShotSprites
