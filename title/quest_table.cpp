/*
 * Holds the quests and the special-item rotation as constant tables and derives from a stored
 * counter and claimed value what a quest line shows.
 */
#include "title/quest_table.h"

#include "data/pref_keys.h"

namespace QuestTable {
namespace {

// Rows are addressed by kDaily1 to kWeekly3, so their order is fixed. Amounts stand twice, as
// number and as text; change both: gold 10000 goes with "10.000 Golds".
const Quest kQuests[] = {
    {"quest_daily1", PrefKey::dailyTotalWin, 5, " / 5", 20, 0, RewardLine::Gem, "20 Gems", PrefKey::dailyGet1,
     "daily", 1},
    {"quest_daily2", PrefKey::dailyTotalDungeon, 2, " / 2", 0, 1000, RewardLine::Gold, "1000 Golds",
     PrefKey::dailyGet2, "daily", 2},
    {"weekly_daily1", PrefKey::weeklyTotalWin, 20, " / 20", 100, 0, RewardLine::Gem, "100 Gems", PrefKey::weeklyGet1,
     "weekly", 1},
    {"weekly_daily2", PrefKey::weeklyTotalDungeon, 10, " / 10", 0, 10000, RewardLine::Gold, "10.000 Golds",
     PrefKey::weeklyGet2, "weekly", 2},
    {"weekly_daily3", PrefKey::weeklyTotalRare, 15, " / 15", 0, 0, RewardLine::Item, "", PrefKey::weeklyGet3,
     "weekly", 3},
};

constexpr SpecialItem kRotation[] = {
    {53, TypeIcon::Soul},  {52, TypeIcon::Soul}, {100, TypeIcon::Shield}, {99, TypeIcon::Ball},
    {54, TypeIcon::Soul},  {51, TypeIcon::Soul}, {98, TypeIcon::Ball},    {101, TypeIcon::Shield},
};

}  // namespace

std::span<const Quest> quests() { return kQuests; }

// With target 5, counter 7 and claimed 0 give claimable, claimed 1 gives the checkmark, and
// counter 3 gives neither, whatever claimed holds.
Look look(const Quest& quest, int32_t counter, int32_t claimed) {
  const bool reached = counter >= quest.target;
  return {reached && claimed <= 0, reached && claimed > 0};
}

std::string progressText(const Quest& quest, int32_t counter) {
  return std::to_string(counter) + std::string(quest.progressSuffix);
}

std::span<const SpecialItem> specialItemRotation() { return kRotation; }

const SpecialItem* specialItem(int32_t seq) {
  // Callers must test for null, which is how a damaged stored value shows itself.
  if (seq < 0 || static_cast<std::size_t>(seq) >= std::size(kRotation)) return nullptr;
  return &kRotation[seq];
}

}  // namespace QuestTable
