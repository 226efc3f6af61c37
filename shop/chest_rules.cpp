/*
 * Holds the chest tables and the functions that read them, without keeping any state between
 * calls. The roll bands serve both the draw and the displayed chances, so the two agree. Grades
 * are the texts "1" to "5", and they link the bands, the looks and the catalogue items.
 */
#include "shop/chest_rules.h"

#include <cstdio>
#include <iterator>

#include "data/item_catalog.h"

namespace ChestRules {
namespace {

// One column of the ChestGradeTable: rolls up to `highest` give `grade`.
struct GradeBand {
  // Inclusive upper end. Bands must be in ascending order, because a band starts just above the
  // one before it and the first match wins.
  int highest;
  std::string_view grade;
};
// The last band has to end at 100, the highest roll, for the chances to add up to 100.
constexpr GradeBand kGoldBands[] = {{10, "4"}, {30, "3"}, {80, "2"}, {100, "1"}};
constexpr GradeBand kGemBands[] = {{7, "5"}, {37, "4"}, {67, "3"}, {100, "2"}};

// Ordered from the lowest grade to the highest, which chanceText relies on. The background and
// light names must match the names in EngineShop::gradeSprite.
const GradeLook kLooks[] = {
    {"1", "(Normal)", vel::Colour::bytes(22, 185, 63), "bgItemGreen", "lightGreen", "get normal"},
    {"2", "(Rare)", vel::Colour::bytes(100, 184, 233), "bgItemBlue", "lightBlue", "get rare"},
    {"3", "(Very Rare)", vel::Colour::bytes(154, 40, 42), "bgItemRed", "lightRed", "get very rare"},
    {"4", "(Super Rare)", vel::Colour::bytes(233, 194, 100), "bgItemYellow", "lightYellow", "get super rare"},
    {"5", "(Ultra Rare)", vel::Colour::bytes(165, 147, 165), "bgItemPurple", "lightPurple", "get ultra rare"},
};

// Pads to at least two digits and never cuts: 5 gives "05" and 125 gives "125", so long hour
// counts stay whole.
std::string twoDigits(int64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
  return buf;
}

}  // namespace

std::optional<Chest> chestOf(std::string_view category) {
  if (category == "gold") return Chest::Gold;
  if (category == "gem") return Chest::Gem;
  return std::nullopt;
}

std::string_view categoryOf(Chest chest) { return chest == Chest::Gold ? "gold" : "gem"; }

std::string_view gradeForRoll(Chest chest, int roll) {
  const std::span<const GradeBand> bands = chest == Chest::Gold ? std::span<const GradeBand>(kGoldBands)
                                                                : std::span<const GradeBand>(kGemBands);
  // For gold, roll 10 gives "4" and 11 gives "3"; a roll of 0 falls into the first band, and one
  // above 100 drops through to the last.
  for (const GradeBand& b : bands)
    if (roll <= b.highest) return b.grade;
  return bands.back().grade;
}

int chancePercent(Chest chest, std::string_view grade) {
  const std::span<const GradeBand> bands = chest == Chest::Gold ? std::span<const GradeBand>(kGoldBands)
                                                                : std::span<const GradeBand>(kGemBands);
  // Starts at 0, so the first band's width equals its upper end. Gold grade "3" passes the band
  // ending at 10 and gives 30 - 10 = 20.
  int below = kRollFrom - 1;
  for (const GradeBand& b : bands) {
    if (b.grade == grade) return b.highest - below;
    below = b.highest;
  }
  return 0;
}

std::string chanceText(Chest chest) {
  std::string out;
  for (auto it = std::rbegin(kLooks); it != std::rend(kLooks); ++it) {
    const int chance = chancePercent(chest, it->grade);
    // Skips grades this chest never gives: gold has no "5", so its text starts with "(Super Rare)
    // 10%".
    if (chance == 0) continue;
    if (!out.empty()) out += "\n";
    out.append(it->label).append(" ").append(std::to_string(chance)).append("%");
  }
  return out;
}

bool asksForRating(Chest chest, std::string_view grade) {
  // These are the best grades of each chest; a "4" from the gem chest does not ask.
  return (chest == Chest::Gold && grade == "4") || (chest == Chest::Gem && grade == "5");
}

std::vector<int32_t> drawPool(std::string_view grade) {
  std::vector<int32_t> pool;
  for (const Item& item : ItemCatalog::items())
    if (item.grade == grade && item.id <= kHighestDrawnId) pool.push_back(item.id);
  return pool;
}

Payment payment(Chest chest, bool freeDrawDue, int32_t balance, int32_t tickets) {
  // Tested first so that a due free draw spends neither a ticket nor currency.
  if (freeDrawDue) return Payment::FreeDraw;
  if (chest == Chest::Gem && tickets >= 1) return Payment::Ticket;
  const int32_t cost = chest == Chest::Gold ? kGoldChestCost : kGemChestCost;
  // A balance equal to the cost is enough: 10000 gold opens the gold chest, 9999 is refused.
  return balance >= cost ? Payment::Price : Payment::Refused;
}

std::span<const GradeLook> gradeLooks() { return kLooks; }

const GradeLook* gradeLook(std::string_view grade) {
  // The pointer refers to the static table, so it stays valid; an unknown grade gives null.
  for (const GradeLook& l : kLooks)
    if (l.grade == grade) return &l;
  return nullptr;
}

std::string goldTimerText(int64_t millisLeft) {
  const int64_t s = millisLeft / 1000;
  // Hours are not wrapped at 24: 90061000 ms is 90061 s and reads "Free: 25:01:01".
  return "Free: " + twoDigits(s / 3600) + ":" + twoDigits(s / 60 % 60) + ":" + twoDigits(s % 60);
}

std::string gemTimerText(int64_t millisLeft) {
  const int64_t s = millisLeft / 1000;
  // Here whole days are split off first: the same 90061 s reads "Free: 1 Days, 01:01:01".
  return "Free: " + std::to_string(s / 86400) + " Days, " + twoDigits(s / 3600 % 24) + ":" + twoDigits(s / 60 % 60) +
         ":" + twoDigits(s % 60);
}

std::string ticketText(int32_t tickets) { return "Free x" + std::to_string(tickets); }

}  // namespace ChestRules
