/*
 * Answers the battle's start-up and level questions from its arguments alone and keeps no state,
 * so its functions can be called in any order. Several of them compare the location key for
 * themselves, so a new special key has to be weighed in each. A Mode already has the tutorial step
 * folded in, while functions given a raw step test it themselves.
 */
#include "battle/battle_rules.h"

#include "playfield/level_tables.h"

namespace BattleRules {
namespace {

using playfield::LevelTables::isWeekdayDungeon;

bool isEvent(std::string_view location) { return location == "christmas" || location == "easter"; }

}  // namespace

Mode modeOf(int32_t tutorialStep, std::string_view location) {
  if (tutorialStep < 2) return Mode::Tutorial;
  if (isWeekdayDungeon(location)) return Mode::Dungeon;
  if (location == "metal") return Mode::Metal;
  if (isEvent(location)) return Mode::Event;
  return Mode::World;
}

int64_t stageNumber(std::string_view location, int64_t stage) {
  const int index = playfield::LevelTables::worldLocationIndex(location);
  // Index 1 adds nothing and index 3 turns stage 7 into 47; the cast widens before the
  // multiplication.
  return index > 0 ? stage + static_cast<int64_t>(index - 1) * 20 : stage;
}

std::string stageLabel(std::string_view location, int64_t stage, int32_t level, LabelMoment moment) {
  const std::string n = std::to_string(stageNumber(location, stage));
  const bool numberAlone = isWeekdayDungeon(location) || (moment == LabelMoment::StartUp && location == "metal");
  return numberAlone ? n : n + "-" + std::to_string(level);
}

int32_t stageDamage(std::string_view location) { return isWeekdayDungeon(location) || isEvent(location) ? 5 : 2; }

bool housesShown(std::string_view location) {
  return !isWeekdayDungeon(location) && location != "metal" && location != "river";
}

bool bubbleShown(std::string_view location) { return location == "leviathan"; }

std::string_view terrainKey(Mode mode, std::string_view location) {
  if (mode == Mode::Tutorial) return "grassland";
  if (location == "christmas") return "snow";
  if (location == "easter") return "forest";
  // This view still points at the caller's characters, so it lasts only as long as they do; the
  // branches above return literals.
  return location;
}

std::string_view dungeonNameKey(std::string_view location) {
  if (location == "blaze") return "dNameBlaze";
  if (location == "bolt") return "dNameBolt";
  if (location == "gaia") return "dNameGaia";
  if (location == "leviathan") return "dNameLevi";
  return "";
}

bool isBossLevel(std::string_view location, int32_t stage, int32_t level) {
  // Exact values, so stages 0 and 25 are refused although 5 divides both.
  if (stage != 5 && stage != 10 && stage != 15 && stage != 20) return false;
  return isWeekdayDungeon(location) ? level == 1 : level == 3;
}

// No step test is needed: modeOf gives Tutorial for steps below 2, which is neither mode here.
bool statsCallDealsCards(Mode mode) { return mode == Mode::World || mode == Mode::Metal; }

bool newLevelDealsCards(int32_t tutorialStep) { return tutorialStep >= 2; }

SeasonalPlan startPlacement(int month, int32_t tutorialStep) {
  if (tutorialStep <= 3) return {};
  if (month == 10 || month == 11) return {Season::Halloween, Season::None};
  if (month == 2) return {Season::ChineseNewYear, Season::None};
  return {};
}

SeasonalPlan levelPlacement(int month, std::string_view location, int32_t level, int32_t tutorialStep) {
  if (tutorialStep <= 3) return {};
  const bool metal = location == "metal";
  Season season = Season::None;
  bool objectInMetal = false;
  if (month == 10 || month == 11) {
    season = Season::Halloween;
    objectInMetal = month == 10;  // November's object, like every monster, stays out of "metal"
  } else if (month == 2) {
    season = Season::ChineseNewYear;
  }
  if (season == Season::None) return {};
  // In "metal", October's level 3 gets the object; November's and February's fall through both
  // tests to an empty plan.
  if (level == 3 && (!metal || objectInMetal)) return {season, Season::None};
  if (level == 2 && !metal) return {Season::None, season};
  return {};
}

}  // namespace BattleRules
