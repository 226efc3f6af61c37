#pragma once
// What a box showing one catalogue item reads: its grade frame, type icon and stat
// text. The results panel, the dungeon offer and the soul choice fill boxes this way.
#include <optional>
#include <string>
#include <string_view>

#include "data/item.h"

namespace ItemBox {

// The grade frame sprite: "1" boxGradeGreen, "2" boxGradeBlue, "3" boxGradeRed,
// "4" boxGradeYellow, "5" boxGradePurple; nothing (the frame stays) for any other grade.
std::optional<std::string_view> gradeFrame(std::string_view grade);

// The type icon sprite: itemTypeBall, itemTypeShield or itemTypeSoul; nothing for any other type.
std::optional<std::string_view> typeIcon(std::string_view type);

// The catalogue bonuses without enhancement: "HP+", "ATK+", "DEF+" lines for values above
// 0, each ended by a line break, then "SPD+" and its value without one; "" when all are 0.
std::string statText(const Item& item);

}  // namespace ItemBox
