/*
 * Finds a skill's icon in two steps: the key gives a field name in the table here, and the field
 * name gives a position in BattleSpritePaths::skillIcons(), so that list can be reordered without
 * touching this table.
 */
#include "battle/skill_icons.h"

#include "data/battle_sprite_paths.h"

namespace SkillIcons {
namespace {

struct Entry {
  std::string_view key;
  std::string_view field;
};

constexpr Entry kEntries[] = {
    {"hp1", "skillIconHP1"},   {"spd1", "skillIconSPD1"}, {"hp2", "skillIconHP2"},
    {"atk2", "skillIconATK2"}, {"def2", "skillIconDEF2"}, {"spd2", "skillIconSPD2"},
    {"hp3", "skillIconHP3"},   {"atk3", "skillIconATK3"}, {"def3", "skillIconDEF3"},
    {"spd3", "skillIconSPD3"}, {"hp4", "skillIconHP4"},   {"atk4", "skillIconATK4"},
    {"def4", "skillIconDEF4"}, {"spd4", "skillIconSPD4"},
};

}  // namespace

std::optional<std::size_t> iconFor(std::string_view skillType) {
  for (const Entry& e : kEntries) {
    if (e.key != skillType) continue;
    const auto icons = BattleSpritePaths::skillIcons();
    // A field name missing from the list also ends in nullopt: the outer loop goes on, and no
    // later entry repeats the key.
    for (std::size_t i = 0; i < icons.size(); ++i)
      if (icons[i].field == e.field) return i;
  }
  return std::nullopt;
}

}  // namespace SkillIcons

namespace SkillIcons {

vel::GameObject& showSkillIcon(const vel::Template& icon, const vel::Transform& skillPos,
                               std::optional<vel::SpriteRef> picture, OffsetCycle& posSkill) {
  // The offset is read before advance() moves the cycle on; swapped, this icon would take the next
  // one's place.
  vel::GameObject& made = spawnTimedPicture(icon, skillPos, picture, {-posSkill.offset(), 0, 0}, kIconSeconds);
  posSkill.advance();
  return made;
}

}  // namespace SkillIcons
