/*
 * Keeps the gem trades in one constant table and finds a trade by its key.
 */
#include "shop/gem_trades.h"

namespace GemTrades {
namespace {

// The amount text is written by hand, so a changed energy or gold number needs its text changed
// too: 20000 shows as "20.000".
constexpr Trade kTrades[] = {
    {"buyEnergySmall", "energy20", 100, 20, 0, "20", "energy"},
    {"buyEnergyMedium", "energy50", 200, 50, 0, "50", "energy"},
    {"buyEnergyLarge", "energy200", 500, 200, 0, "200", "energy"},
    {"buyGoldSmall", "gold20000", 100, 0, 20000, "20.000", "gold"},
    {"buyGoldMedium", "gold50000", 200, 0, 50000, "50.000", "gold"},
    {"buyGoldLarge", "gold150000", 500, 0, 150000, "150.000", "gold"},
};

}  // namespace

std::span<const Trade> trades() { return kTrades; }

const Trade* byKey(std::string_view key) {
  for (const Trade& t : kTrades)
    if (t.key == key) return &t;
  return nullptr;
}

}  // namespace GemTrades
