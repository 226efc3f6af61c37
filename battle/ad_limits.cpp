/*
 * Judges counters passed in by the caller, storing nothing: exits 3 and 6 are interstitial turns.
 */
#include "battle/ad_limits.h"

namespace AdLimits {

bool dailyCapReached(int32_t count) { return count >= kDailyUses; }

bool interstitialTurn(int32_t exits, bool freeAds) { return !freeAds && exits % kExitsPerInterstitial == 0; }

}  // namespace AdLimits
