#pragma once
// Which skill icon floats up when a skill fires, by the key the actors pass.
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/render/sprite_registry.h"
#include "playfield/damage_box.h"

namespace SkillIcons {

// The icon for a skill key ("hp1" ... "spd4", not "atk1" or "def1", whose skills are
// passive), as an index into BattleSpritePaths::skillIcons(); nothing for any other
// key, which keeps the template's sprite.
std::optional<std::size_t> iconFor(std::string_view skillType);

inline constexpr double kIconSeconds = 1.0;

// A copy of the icon template at skillPos showing `picture` (nothing keeps the
// template's), left of it by the cycle's offset, which then advances; gone after 1 s.
vel::GameObject& showSkillIcon(const vel::Template& icon, const vel::Transform& skillPos,
                               std::optional<vel::SpriteRef> picture, OffsetCycle& posSkill);

}  // namespace SkillIcons
