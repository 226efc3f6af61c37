#pragma once
// The GemTradeTable: the shop's six trades of gems for energy or gold.
#include <cstdint>
#include <span>
#include <string_view>

namespace GemTrades {

struct Trade {
  std::string_view button;   // the scene button and the controller's method
  std::string_view key;      // what confirmBuy holds while the confirmation shows
  int32_t gems;              // the price
  int32_t energy;            // what is received
  int32_t gold;
  std::string_view amount;   // the confirmation popup's amount text
  std::string_view type;     // the "shop_gem" event's type: "energy" or "gold"
};

std::span<const Trade> trades();
// The trade of a confirmBuy key, or null.
const Trade* byKey(std::string_view key);
// A trade needs more gems than its price.
inline bool affordable(const Trade& t, int32_t gems) { return gems > t.gems; }

}  // namespace GemTrades
