#pragma once
// The parts of the content validator (content_validator.cpp: records and geometry;
// content_shot_paths.cpp: where shots go; content_balance.cpp: the balance envelope).
#include <optional>
#include <string>
#include <vector>

#include "playfield/content_validator.h"

namespace playfield::ValidatorRules {

class Findings {
 public:
  void add(std::string rule, std::string path, std::string detail) {
    list.push_back({std::move(rule), std::move(path), std::move(detail)});
  }
  std::vector<Finding> list;
};

// An axis-aligned box in world units.
struct Box {
  vel::Vec2 min, max;
  bool overlaps(const Box& o) const;  // more than touching
  bool inside(const Box& o) const;
};
Box boxAround(vel::Vec2 centre, vel::Vec2 size);
// The box around a collider placed at `at`, widened by a patrol's half width.
std::optional<Box> colliderBox(const ColliderRecord& c, vel::Vec2 at, bool mirror, float patrol = 0);

// Where a monster can stand in a level: the layout's monsters and boss parts, and the rare
// and seasonal monsters that the battle may place on its markers.
struct Place {
  const MonsterRecord* monster;
  vel::Vec2 at;      // world position
  float patrol = 0;  // half width of its walk
};
std::vector<Place> placesOf(const BattleContent& content, const LayoutRecord& layout);

// The templates that may land on each marker kind, for its footprint and for the places.
std::vector<const MonsterRecord*> rareMonstersFor(const BattleContent& content, const LayoutRecord& layout);
std::vector<const MonsterRecord*> seasonalMonstersFor(const BattleContent& content, const LayoutRecord& layout);

void checkShotPaths(const BattleContent& content, Findings& findings);
void checkBalance(const BattleContent& content, Findings& findings);

}  // namespace playfield::ValidatorRules
