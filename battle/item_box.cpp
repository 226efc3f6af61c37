/*
 * Turns an item's grade, type and bonuses into sprite names and display text. Grades and types go
 * through one shared linear search over constant tables, and an unlisted key yields nothing. The
 * stat text is built separately from the positive bonuses.
 */
#include "battle/item_box.h"

#include <utility>

namespace ItemBox {
namespace {

struct Named {
  std::string_view key;
  std::string_view sprite;
};

constexpr Named kGradeFrames[] = {{"1", "boxGradeGreen"},
                                  {"2", "boxGradeBlue"},
                                  {"3", "boxGradeRed"},
                                  {"4", "boxGradeYellow"},
                                  {"5", "boxGradePurple"}};
constexpr Named kTypeIcons[] = {{"ball", "itemTypeBall"}, {"shield", "itemTypeShield"}, {"soul", "itemTypeSoul"}};

// N is deduced from the table, so adding a row needs no count changed.
template <std::size_t N>
std::optional<std::string_view> lookup(const Named (&table)[N], std::string_view key) {
  for (const Named& row : table)
    if (row.key == key) return row.sprite;
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> gradeFrame(std::string_view grade) { return lookup(kGradeFrames, grade); }

std::optional<std::string_view> typeIcon(std::string_view type) { return lookup(kTypeIcons, type); }

std::string statText(const Item& item) {
  std::string text;
  const std::pair<const char*, int32_t> lines[] = {{"HP+", item.hpup}, {"ATK+", item.atkup}, {"DEF+", item.defup}};
  // Bonuses of hp 5, atk 0, def 3 and spd 2 give "HP+5", "DEF+3" and "SPD+2" on three lines.
  for (const auto& [label, value] : lines)
    if (value > 0) text += label + std::to_string(value) + "\n";
  if (item.spdup > 0) text += "SPD+" + std::to_string(item.spdup);
  return text;
}

}  // namespace ItemBox
