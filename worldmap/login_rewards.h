#pragma once
// The seven-day login calendar's rewards, as one table of days and one of the login
// week sets: the armour set whose shield day 3 gives and whose ball day 6 gives, by
// "loginRewardSeq" (1..7).
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "data/records.h"

namespace LoginRewards {

inline constexpr int kDays = 7;

enum class Reward { Gold, Gems, Shield, Ball, ChestTicket };

struct Day {
  int day;
  Reward reward;
  int32_t amount;                // gold, gems or chest tickets; 1 item on the item days
  std::string_view text;         // its success line ("1.000 Golds"); "" when it has none
  std::string_view doubledText;  // the line once a video doubled it; "" when it cannot be
};

struct WeekSet {
  int seq;                      // "loginRewardSeq"
  std::string_view setKey;      // the hero's body in the set
  std::string_view captionKey;  // its caption's text key
  int32_t shield, ball;         // catalogue ids given on days 3 and 6
  int32_t soul1, soul2;         // shown only
};

// Days 1..7, in order.
std::span<const Day> days();
// Day 1..7, or null.
const Day* day(int d);
// The week set of a "loginRewardSeq", or null outside 1..7.
const WeekSet* weekSet(int32_t seq);

// The state (0 locked, 1 claimable, 2 claimed) of day 1..7 of a calendar.
int32_t state(const RewardData& calendar, int d);
// The calendar written at the claim of day d: days 1..d claimed, the others locked.
RewardData claimedThrough(int d);

}  // namespace LoginRewards
