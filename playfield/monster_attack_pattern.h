#pragma once
// MonsterAttackPattern: what a monster fires by its id. The main volley (the first of
// seven rows that names the id decides), when a follow-up call comes, and what the
// follow-up fires.
#include <optional>
#include <string_view>

namespace playfield::MonsterAttackPattern {

// Which of the monster's shot templates a volley is built from.
enum class ShotTemplate { None, Slow, Normal, Special };

struct Volley {
  ShotTemplate shotTemplate = ShotTemplate::None;
  int shots = 0;               // 0 (nothing, no sound), 1, 2 or 3
  bool fromChildren = false;   // the first `shots` children of the created object, else the object itself
  bool templateSprite = false; // the shots keep the template's sprites, else the battle's per-monster sprite
  bool operator==(const Volley&) const = default;
};

// The row (1..7) of the main volley table that decides for an id.
int row(std::string_view monsterID);
Volley mainVolley(std::string_view monsterID);
// Seconds after the main volley at which the follow-up call runs, or none, by the id and
// the battle's location and stage.
std::optional<double> followUpDelay(std::string_view monsterID, std::string_view location, int stage);
// What the follow-up call fires; shots 0 for every id without a follow-up row.
Volley followUpVolley(std::string_view monsterID);

}  // namespace playfield::MonsterAttackPattern
