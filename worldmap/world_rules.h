#pragma once
// The world map's small rules, pure: the tutorial step as the map reads it, the login
// check on arrival, the stored scroll position, the weekday dungeon, the seasonal event
// and where the cloud goes.
#include <cstdint>

#include "data/records.h"

namespace WorldRules {

// A stored tutorial step below 0 counts as 0.
int tutorialStep(int32_t stored);

// Some day of the login calendar is claimable (1).
bool hasClaimableLoginDay(const RewardData& calendar);

// "lastPosYWorld" for a scroll position: held within 32 bits, then truncated toward zero.
int32_t storedScrollPosition(double position);

// The weekday dungeon of a day of the week (0 = Sunday): Monday Blaze, Tuesday Bolt,
// Wednesday Gaia, Thursday Levi, Friday Metal, Saturday and Sunday the weekend hub.
enum class WeekdayDungeon { Blaze, Bolt, Gaia, Levi, Metal, Weekend };
WeekdayDungeon weekdayDungeon(int dayOfWeek);

// The seasonal event of a month 1..12: October and November Halloween, December and
// January Christmas, February Chinese New Year, April Easter, else none.
enum class SeasonalEvent { None, Halloween, Christmas, ChineseYear, Easter };
SeasonalEvent seasonalEvent(int month);

// Where the cloud over the locked map goes: hidden once stage 20 of the graveyard has a
// star; else at the flag of location L + 2 for the highest L of 5..1 whose stage 20 has
// one (the first locked location); else where the scene put it (flagLocation 0).
struct CloudPlace {
  bool hidden = false;
  int flagLocation = 0;
  bool operator==(const CloudPlace&) const = default;
};
CloudPlace cloudPlace(const StageData& record);

}  // namespace WorldRules
