/*
 * Serves the login calendar's fixed tables and converts between day numbers and the record's seven
 * separate fields. Days are found by position and week sets by their seq value, while state() and
 * claimedThrough() reach the record through the same list of member pointers.
 */
#include "worldmap/login_rewards.h"

namespace LoginRewards {
namespace {

// The texts are fixed: the point is a thousands separator.
constexpr Day kDayTable[kDays] = {
    {1, Reward::Gold, 1000, "1.000 Golds", "2.000 Golds"},
    {2, Reward::Gems, 20, "20 Gems", "40 Gems"},
    {3, Reward::Shield, 1, "", ""},
    {4, Reward::Gold, 5000, "5.000 Golds", "10.000 Golds"},
    {5, Reward::Gems, 100, "100 Gems", "200 Gems"},
    {6, Reward::Ball, 1, "", ""},
    {7, Reward::ChestTicket, 1, "", ""},
};

constexpr WeekSet kWeekSets[] = {
    {1, "slime", "loginRewardSetSlime", 18, 20, 8, 17},
    {2, "mushroom", "loginRewardSetMushroom", 31, 28, 13, 25},
    {3, "fish", "loginRewardSetFish", 41, 38, 44, 46},
    {4, "worm", "loginRewardSetWorm", 58, 55, 61, 63},
    {5, "seal", "loginRewardSetSeal", 71, 68, 74, 76},
    {6, "ghost", "loginRewardSetGhost", 88, 85, 91, 93},
    {7, "mole", "loginRewardSetMole", 109, 106, 112, 114},
};

// Entry d - 1 must be day d's field, since both reading and writing a calendar index this list.
constexpr int32_t RewardData::*kDayFields[kDays] = {&RewardData::getLogin1, &RewardData::getLogin2,
                                                   &RewardData::getLogin3, &RewardData::getLogin4,
                                                   &RewardData::getLogin5, &RewardData::getLogin6,
                                                   &RewardData::getLogin7};

constexpr int32_t kClaimed = 2;

}  // namespace

std::span<const Day> days() { return kDayTable; }

const Day* day(int d) { return d >= 1 && d <= kDays ? &kDayTable[d - 1] : nullptr; }

// Matches on seq rather than position, so the order of the rows does not matter here.
const WeekSet* weekSet(int32_t seq) {
  for (const WeekSet& w : kWeekSets)
    if (w.seq == seq) return &w;
  return nullptr;
}

int32_t state(const RewardData& calendar, int d) { return d >= 1 && d <= kDays ? calendar.*kDayFields[d - 1] : 0; }

// For d = 3 the first three fields become 2 and the rest keep RewardData's defaults. A d below 1
// claims nothing, and one above 7 stops at day 7.
RewardData claimedThrough(int d) {
  RewardData out;
  for (int i = 1; i <= kDays && i <= d; ++i) out.*kDayFields[i - 1] = kClaimed;
  return out;
}

}  // namespace LoginRewards
