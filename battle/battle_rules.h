#pragma once
// The battle's start-up and level rules as pure functions: which mode a location key
// runs, the stage label, the stage's damage unit, boss levels, the decorations, and the
// seasonal placements by month. Keys and numbers come from the preference store, so
// any text and any integer are answered (exact, case-sensitive keys).
#include <cstdint>
#include <string>
#include <string_view>

namespace BattleRules {

// How a battle runs, tested in this order at start-up.
enum class Mode {
  Tutorial,  // tutorial step below 2, whatever the key: "grassland" stage 1
  Dungeon,   // the four weekday dungeons: twenty one-layout stages
  Metal,     // "metal": three layouts of stage 1, never a boss level
  Event,     // "christmas", "easter": one layout, play starts at once
  World,     // any other key (the seven world locations, or an unknown key)
};
Mode modeOf(int32_t tutorialStep, std::string_view location);

// The global stage number: the stage plus 20 per world location before the key's
// ("forest" 20 ... "cave" 120), 0 for any other key. 64-bit, so no stage overflows.
int64_t stageNumber(std::string_view location, int64_t stage);
// The stage label: "n-level", or n alone in the four dungeons and "metal" at start-up
// (later levels of "metal" read "n-level": see LabelMoment).
enum class LabelMoment { StartUp, LevelPresented };
std::string stageLabel(std::string_view location, int64_t stage, int32_t level, LabelMoment moment);

// The stage's damage unit: 5 in the four dungeons and the two events, else 2.
int32_t stageDamage(std::string_view location);
// The houses stand outside the four dungeons, "metal" and "river"; the bubble only in
// "leviathan".
bool housesShown(std::string_view location);
bool bubbleShown(std::string_view location);
// The key the terrain is dressed by: "grassland" in the tutorial, "snow" for
// "christmas", "forest" for "easter", else the key itself.
std::string_view terrainKey(Mode mode, std::string_view location);
// The text key of a weekday dungeon's name ("dNameBlaze" ...), "" for any other key.
std::string_view dungeonNameKey(std::string_view location);

// Level 3 of stage 5, 10, 15 or 20 outside the four dungeons; stage 5, 10, 15 or 20
// (whose one level is level 1) in them.
bool isBossLevel(std::string_view location, int32_t stage, int32_t level);

// Whether the hero's stats call at start-up deals the first level's cards: in a world
// location and "metal", from tutorial step 2 (the events and dungeons deal none).
bool statsCallDealsCards(Mode mode);
// Whether a newly built level is dealt its cards: from tutorial step 2, the step at
// which the level's card popup opens.
bool newLevelDealsCards(int32_t tutorialStep);

// The seasonal placements of a level, by the local month (1..12).
enum class Season { None, Halloween, ChineseNewYear };
struct SeasonalPlan {
  Season object = Season::None;         // the season's object at the first "eventObjectPos"
  Season monsterChance = Season::None;  // a draw decides the season's monster at the first "rareMonPos"
  bool operator==(const SeasonalPlan&) const = default;
};
// At start-up of a world battle (level 1): October, November and February above
// tutorial step 3.
SeasonalPlan startPlacement(int month, int32_t tutorialStep);
// On a level built later (level 2 or 3) of a world stage or "metal".
SeasonalPlan levelPlacement(int month, std::string_view location, int32_t level, int32_t tutorialStep);
// The draw [1, 101) that places the season's monster: 50 or less.
inline constexpr int kMonsterDrawMin = 1;
inline constexpr int kMonsterDrawEnd = 101;
inline bool drawPlacesMonster(int draw) { return draw <= 50; }

}  // namespace BattleRules
