#pragma once
// How often the battle's ad-paid actions may be used and when leaving shows an
// interstitial. The counters live in the preference store ("countRevive",
// "countReward", "countPlayNext", "countPlayRetry", "total_battle").
#include <cstdint>

namespace AdLimits {

// Uses of one daily counter's action a day: refused once the counter is above 4.
inline constexpr int32_t kDailyUses = 5;
// Every third exit from a battle to the world map shows an interstitial first.
inline constexpr int32_t kExitsPerInterstitial = 3;

// True when a daily counter ("countRevive" ...) refuses its action for the rest of the day.
bool dailyCapReached(int32_t count);

// True when the exit that brought "total_battle" to `exits` asks for an interstitial
// before leaving; never with the no-ads flag.
bool interstitialTurn(int32_t exits, bool freeAds);

}  // namespace AdLimits
