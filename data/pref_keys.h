#pragma once
// The register of the game's preference keys: every key with its type, what it holds,
// which parts of the game write it (its owners) and which read it. Code reads and
// writes these keys through prefInt / setPrefInt / prefText / setPrefText, which check
// the key against the register (an unknown key or the wrong type is a programming
// error: logged, and thrown as std::logic_error under vel::ErrorPolicy::Throw).
//
//   setPrefInt(PrefKey::musicEnable, 1);
//   std::string due = prefText(PrefKey::nextR);            // date text
//   int learned = prefInt(PrefKey::learned("ATK", 3));     // "learnedATK3"
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

enum class PrefType {
  Int,
  Text,      // a plain text
  DateText,  // a local date and time as date text
};

struct PrefKeyInfo {
  std::string_view name;
  PrefType type;
  std::string_view holds;
  std::string_view writtenBy;  // the owners: 1 data, 2 battle, 3 playfield, 4 world map,
                               // 5 status, 6 shop, 7 title and quests, 8 services
  std::string_view readBy;
};

namespace PrefKey {
inline constexpr std::string_view selLocation = "sel_location";
inline constexpr std::string_view selStage = "sel_stage";
inline constexpr std::string_view previousScreen = "previousScreen";
inline constexpr std::string_view tutorialSeq = "tutorialSeq";
inline constexpr std::string_view musicEnable = "music_enable";
inline constexpr std::string_view soundEnable = "sound_enable";
inline constexpr std::string_view playstoreSigned = "playstoreSigned";
inline constexpr std::string_view language = "language";
inline constexpr std::string_view lastEnergy = "lastEnergy";
inline constexpr std::string_view sysNextEnergyTime = "sys_nextEnergyTime";
inline constexpr std::string_view sysLastAddedTime = "sys_lastAddedTime";
inline constexpr std::string_view nowDay = "NowDay";
inline constexpr std::string_view nowWeek = "NowWeek";
inline constexpr std::string_view loginRewardSeq = "loginRewardSeq";
inline constexpr std::string_view specialItemSeq = "SpecialItemSeq";
inline constexpr std::string_view countRevive = "countRevive";
inline constexpr std::string_view countReward = "countReward";
inline constexpr std::string_view countPlayNext = "countPlayNext";
inline constexpr std::string_view countPlayRetry = "countPlayRetry";
inline constexpr std::string_view countFreeDungeon = "countFreeDungeon";
inline constexpr std::string_view dailyTotalWin = "DailyTotalWIN";
inline constexpr std::string_view weeklyTotalWin = "WeeklyTotalWIN";
inline constexpr std::string_view dailyTotalDungeon = "DailyTotalDungeon";
inline constexpr std::string_view weeklyTotalDungeon = "WeeklyTotalDungeon";
inline constexpr std::string_view weeklyTotalRare = "WeeklyTotalRare";
inline constexpr std::string_view dailyGet1 = "DailyGet1";
inline constexpr std::string_view dailyGet2 = "DailyGet2";
inline constexpr std::string_view weeklyGet1 = "WeeklyGet1";
inline constexpr std::string_view weeklyGet2 = "WeeklyGet2";
inline constexpr std::string_view weeklyGet3 = "WeeklyGet3";
inline constexpr std::string_view lastPosYWorld = "lastPosYWorld";
inline constexpr std::string_view nextN = "nextN";
inline constexpr std::string_view nextR = "nextR";
inline constexpr std::string_view eventChristmasRand = "eventChristmasRand";
inline constexpr std::string_view eventEasterRand = "eventEasterRand";
inline constexpr std::string_view totalBattle = "total_battle";
inline constexpr std::string_view showRate = "showRate";
inline constexpr std::string_view noRate = "noRate";
inline constexpr std::string_view shopTutorialGift = "shopTutorialGift";

// "learned" + tree + number: tree "HP", "ATK", "DEF" or "SPD", number 1..4.
std::string learned(std::string_view tree, int number);
// "S" + location index (1..7) + "_" + stars (20, 40 or 60).
std::string starReward(int locationIndex, int stars);
}  // namespace PrefKey

// Every key of the game, once.
std::span<const PrefKeyInfo> preferenceKeys();
// The register's entry for a key, or nullptr.
const PrefKeyInfo* findPreferenceKey(std::string_view name);

// The game's preference store, through the register: Int keys with the Int pair,
// Text and DateText keys with the Text pair. A key never written reads as 0 or "".
int32_t prefInt(std::string_view key);
void setPrefInt(std::string_view key, int32_t value);
std::string prefText(std::string_view key);
void setPrefText(std::string_view key, std::string_view value);
