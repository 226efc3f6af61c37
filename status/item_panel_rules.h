#pragma once
// The item panel's rules: the stat and set lines of an item, the sale price, and what
// equipping an item would change (the comparison lines). Pure: EngineStatus loads the
// records, evaluates the armour sets and writes the results into the scene
// (status/engine_status_items.cpp).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/item.h"
#include "engine/render/colour.h"
#include "status/status_summary.h"

namespace ItemPanel {

// The comparison's colours: a gain and a loss.
inline constexpr vel::Colour kGainColour = vel::Colour::bytes(19, 77, 51);
inline constexpr vel::Colour kLossColour = vel::Colour::bytes(118, 22, 19);

// SellPriceByGrade: "1" 100, "2" 500, "3" 1000, "4" 2000, "5" 5000 gold; none for
// another grade. The enhancement level does not change it.
std::optional<int32_t> sellPrice(std::string_view grade);

// The panel's stat lines, each with its enhancement bonus, only for stats the item has:
// "HP+14\nDEF+7\n" (the SPD line, the last, has no line break).
std::string statLines(const ItemOwn& item);
// "Set Bonus:" and a line break, then the item's set text on one line ("HP+15, DEF+7").
std::string setBonusText(const ItemOwn& item);
// "Earning: 500 Gold".
std::string sellPriceText(int32_t price);

// What equipping a candidate C in place of a worn W changes, per stat, before the set:
// C's stat with its bonus, less W's, less the set bonus in force (which equipping may
// break). W null: an empty slot.
StatusSummary::Stats difference(const ItemOwn& candidate, const ItemOwn* worn, const StatusSummary::Stats& setInForce);
// A stat's change with the set bonus the trial gives.
StatusSummary::Stats withTrialSet(const StatusSummary::Stats& difference, const StatusSummary::Stats& trialSet);
// A soul into a free slot: its catalogue values, no bonus, no set change.
StatusSummary::Stats catalogueValues(const ItemOwn& soul);

// One comparison line: its text and colour; empty for no change.
struct Line {
  std::string text;
  vel::Colour colour = kGainColour;
  bool operator==(const Line&) const = default;
};
// A value as a ball, a shield or a soul into a free slot shows it: "+3" in the gain
// colour, "-2" in the loss colour, "" for 0.
Line signedLine(int32_t value);
// A column of a soul replacing a worn one: the non-zero values packed from the top in
// the order HP, ATK, DEF, SPD, each with its label ("ATK+3", "SPD-1").
std::array<Line, 4> packedColumn(const StatusSummary::Stats& values);
// The four values as lines, in the order HP, ATK, DEF, SPD.
std::array<Line, 4> signedLines(const StatusSummary::Stats& values);

}  // namespace ItemPanel
