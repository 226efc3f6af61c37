/*
 * Turns an item's stats into the texts, prices and coloured comparison lines of the item panel. A
 * comparison starts with difference, may gain a trial set's bonus through withTrialSet, and ends
 * as lines from signedLines or packedColumn. One table of the four stats drives these steps, so
 * they agree on the order.
 */
#include "status/item_panel_rules.h"

#include "data/enhancement_bonus.h"
#include "data/localization_data.h"
#include "data/saturating.h"

namespace ItemPanel {
namespace {

using LocalizationData::getText;
using Stats = StatusSummary::Stats;

constexpr int32_t kSellPrice[] = {100, 500, 1000, 2000, 5000};

// Ties a stat's key and label to its field in ItemOwn and its field in Stats, so one loop can read
// one and write the other.
struct StatRow {
  std::string_view stat;
  std::string_view label;
  int32_t ItemOwn::*own;
  int32_t Stats::*value;
};
// The order is what the player sees: signedLines fills its array by row index and packedColumn
// packs in this order. SPD must stay last, as statLines leaves out the line break for it.
constexpr StatRow kStats[] = {{"hp", "HP", &ItemOwn::hpup, &Stats::hp},
                              {"atk", "ATK", &ItemOwn::atkup, &Stats::atk},
                              {"def", "DEF", &ItemOwn::defup, &Stats::def},
                              {"spd", "SPD", &ItemOwn::spdup, &Stats::spd}};

Stats enhanced(const ItemOwn& item) {
  Stats s;
  for (const StatRow& r : kStats) s.*(r.value) = ItemStats::enhancedStat(item, r.stat);
  return s;
}

}  // namespace

std::optional<int32_t> sellPrice(std::string_view grade) {
  const int index = StatusSummary::gradeIndex(grade);
  if (index < 0) return std::nullopt;
  return kSellPrice[index];
}

std::string statLines(const ItemOwn& item) {
  std::string out;
  for (const StatRow& r : kStats) {
    // Tests the catalogue value without the bonus, so a stat the item lacks gets no line whatever
    // its enhancement.
    if (item.*(r.own) <= 0) continue;
    out.append(r.label).append("+").append(std::to_string(ItemStats::enhancedStat(item, r.stat)));
    if (r.stat != "spd") out.append("\n");
  }
  return out;
}

std::string setBonusText(const ItemOwn& item) {
  std::string effect;
  // The set text is stored with line breaks; each becomes ", " to fit one line.
  for (char ch : item.effect) {
    if (ch == '\n') effect.append(", ");
    else effect.push_back(ch);
  }
  return getText("setBonuss") + "\n" + effect;
}

std::string sellPriceText(int32_t price) {
  return getText("earningSell") + " " + std::to_string(price) + " " + getText("gold");
}

Stats difference(const ItemOwn& candidate, const ItemOwn* worn, const Stats& setInForce) {
  const Stats c = enhanced(candidate);
  // An empty slot counts as zero in every stat.
  const Stats w = worn ? enhanced(*worn) : Stats{};
  Stats d;
  // Worked out in 64 bits, then clamped. A candidate with 14 against a worn 10, with a set bonus
  // of 15 in force, gives 14 - 10 - 15 = -11; a trial set worth 20 then turns it into 9.
  for (const StatRow& r : kStats)
    d.*(r.value) = saturate32(int64_t{c.*(r.value)} - w.*(r.value) - setInForce.*(r.value));
  return d;
}

Stats withTrialSet(const Stats& difference, const Stats& trialSet) {
  Stats out;
  for (const StatRow& r : kStats) out.*(r.value) = addSaturated(difference.*(r.value), trialSet.*(r.value));
  return out;
}

Stats catalogueValues(const ItemOwn& soul) { return {soul.hpup, soul.atkup, soul.defup, soul.spdup}; }

Line signedLine(int32_t value) {
  if (value > 0) return {"+" + std::to_string(value), kGainColour};
  // to_string already writes the minus sign, so only gains need one added.
  if (value < 0) return {std::to_string(value), kLossColour};
  return {};
}

std::array<Line, 4> signedLines(const Stats& values) {
  std::array<Line, 4> out;
  for (std::size_t i = 0; i < 4; ++i) out[i] = signedLine(values.*(kStats[i].value));
  return out;
}

std::array<Line, 4> packedColumn(const Stats& values) {
  std::array<Line, 4> out;
  std::size_t next = 0;
  // Zero values take no row: ATK 3 and SPD -1 fill the first two lines, and the last two stay
  // empty. The table's four rows cannot overrun the array.
  for (const StatRow& r : kStats) {
    const int32_t v = values.*(r.value);
    if (v == 0) continue;
    Line line = signedLine(v);
    line.text = std::string(r.label) + line.text;
    out[next++] = std::move(line);
  }
  return out;
}

}  // namespace ItemPanel
