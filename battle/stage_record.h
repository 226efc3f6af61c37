#pragma once
// The stars of a won battle and what they change in the star record of "/stage.wps".
// Pure: the controller loads the record, writes it back whole and sends the events.
#include <cstdint>
#include <string_view>

#include "data/records.h"

namespace StageRecord {

// Stars from the hit points left: 3 above ceil(maxhp x 0.8), 2 above ceil(maxhp x 0.5),
// else 1 (the products taken exactly, then rounded up).
int32_t stars(int32_t hp, int32_t maxhp);

// The star record after a win and the prompts it raises.
struct Update {
  StageData record;          // the record to write back (unchanged outside the world locations)
  bool firstClear = false;   // a world stage cleared for the first time: "stageClear" is sent
  bool showRate = false;     // three stars above stage 10: "showRate" becomes 1
};

// The record after a win with `stars` on stage `gameStage` of `location`: a world
// location keeps the higher of the old and the new count; a stage outside its array
// stores nothing.
Update afterWin(const StageData& record, std::string_view location, int gameStage, int32_t stars);

}  // namespace StageRecord
