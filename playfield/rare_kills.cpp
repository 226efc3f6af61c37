/*
 * Sorts monster ids by exact name, using one ordered list both for membership and for the element
 * number.
 */
#include "playfield/rare_kills.h"

#include <algorithm>

namespace playfield::RareKills {

const std::array<std::string_view, 14>& bigMonsters() {
  // The order is part of the result: "fishBig" stands fifth, so it yields element 4. Moving a name
  // would credit kills to another element.
  static constexpr std::array<std::string_view, 14> kElements = {
      "slimeBig", "batBig",   "mushroomBig", "snakeBig", "fishBig", "crabBig", "wormBig",
      "scorpioBig", "walrus", "polarBig",    "ghostBig", "skullBig", "moleBig", "mandrakeBig"};
  return kElements;
}

std::optional<std::size_t> bigMonsterElement(std::string_view id) {
  const auto& big = bigMonsters();
  const auto it = std::find(big.begin(), big.end(), id);
  if (it == big.end()) return std::nullopt;
  return static_cast<std::size_t>(it - big.begin());
}

bool isRareKill(std::string_view id, std::string_view location) {
  // The optional is tested for presence, so "slimeBig" counts although its element is 0.
  if (bigMonsterElement(id) || id == "slimeBigMetal") return true;
  return id == "slimeMetal" &&
         (location == "blaze" || location == "bolt" || location == "gaia" || location == "leviathan");
}

}  // namespace playfield::RareKills
