#pragma once
// The three reference heroes our battle content is balanced against, as exact battle
// stats (what the hero's stats from gear, sets and skills come to), and the envelope each
// must fit: which levels it clears within how many ball hits, and how many hurting shots
// of the level's strongest monster it survives. The content validator checks the envelope;
// the autopilot's "new", "mid" and "strong" presets play with these stats.
#include <cstdint>
#include <string_view>
#include <vector>

namespace playfield {

struct ReferenceHero {
  std::string_view name;
  std::int32_t maxhp;
  std::int32_t damage;  // per ball hit
  std::int32_t def;
  std::int32_t spd;
};

// "new": the first-run player in wooden gear; "mid" and "strong": later heroes.
inline constexpr ReferenceHero kReferenceHeroes[] = {
    {"new", 22, 2, 2, 1},
    {"mid", 120, 25, 15, 10},
    {"strong", 400, 80, 40, 20},
};

struct BalanceRule {
  std::string_view hero;
  std::vector<std::string_view> locations;
  std::int32_t firstStage, lastStage;
  std::int32_t maxBallHits;  // the sum of ceil(hits / damage) over what a level holds
  std::int32_t shotsSurvived;
};

inline const std::vector<BalanceRule>& balanceEnvelope() {
  static const std::vector<BalanceRule> rules = {
      {"new", {"grassland"}, 1, 5, 150, 12},
      {"mid", {"grassland", "forest", "river"}, 1, 20, 150, 12},
      {"mid", {"blaze", "bolt", "gaia", "leviathan"}, 1, 10, 150, 12},
      {"strong",
       {"grassland", "forest", "river", "desert", "snow", "graveyard", "cave", "blaze", "bolt", "gaia", "leviathan",
        "metal", "christmas", "easter"},
       1, 20, 250, 10},
  };
  return rules;
}

inline const ReferenceHero* referenceHero(std::string_view name) {
  for (const auto& h : kReferenceHeroes)
    if (h.name == name) return &h;
  return nullptr;
}

}  // namespace playfield
