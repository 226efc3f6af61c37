#pragma once
// Resource paths of the battle's effect pictures: the damage numbers 1..255, the miss
// and kill pictures and the sixteen skill icons. The battle scene binds them to its
// fields; the stand-in sprite set draws them.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace BattleSpritePaths {

inline constexpr int32_t kDamageNumberCount = 255;
inline constexpr std::string_view kDamageMiss = "Sprite/Effect/hitDamage_miss";
inline constexpr std::string_view kDamageKill = "Sprite/Effect/hitDamage_kill";

// The picture of a damage or heal number 1..255; "" for any other value.
std::string damageNumber(int32_t value);

// One skill icon: the scene field it fills and its path.
struct SkillIcon {
  std::string_view field;  // "skillIconHP1" ... "skillIconSPD4"
  std::string_view path;
};

// The sixteen icons, tree by tree (HP, ATK, DEF, SPD), skills 1..4 in each.
std::span<const SkillIcon> skillIcons();

}  // namespace BattleSpritePaths
