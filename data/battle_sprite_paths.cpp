#include "data/battle_sprite_paths.h"

namespace BattleSpritePaths {
namespace {

constexpr SkillIcon kSkillIcons[] = {
    {"skillIconHP1", "Sprite/Skill/skillIcon_hp1"},   {"skillIconHP2", "Sprite/Skill/skillIcon_hp2"},
    {"skillIconHP3", "Sprite/Skill/skillIcon_hp3"},   {"skillIconHP4", "Sprite/Skill/skillIcon_hp4"},
    {"skillIconATK1", "Sprite/Skill/skillIcon_atk1"}, {"skillIconATK2", "Sprite/Skill/skillIcon_atk2"},
    {"skillIconATK3", "Sprite/Skill/skillIcon_atk3"}, {"skillIconATK4", "Sprite/Skill/skillIcon_atk4"},
    {"skillIconDEF1", "Sprite/Skill/skillIcon_def1"}, {"skillIconDEF2", "Sprite/Skill/skillIcon_def2"},
    {"skillIconDEF3", "Sprite/Skill/skillIcon_def3"}, {"skillIconDEF4", "Sprite/Skill/skillIcon_def4"},
    {"skillIconSPD1", "Sprite/Skill/skillIcon_spd1"}, {"skillIconSPD2", "Sprite/Skill/skillIcon_spd2"},
    {"skillIconSPD3", "Sprite/Skill/skillIcon_spd3"}, {"skillIconSPD4", "Sprite/Skill/skillIcon_spd4"},
};

}  // namespace

std::string damageNumber(int32_t value) {
  if (value < 1 || value > kDamageNumberCount) return {};
  return "Sprite/Effect/hitDamage_" + std::to_string(value);
}

std::span<const SkillIcon> skillIcons() { return kSkillIcons; }

}  // namespace BattleSpritePaths
