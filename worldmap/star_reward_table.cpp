#include "worldmap/star_reward_table.h"

#include "data/pref_keys.h"
#include "engine/base/log.h"
#include "engine/base/prefs.h"
#include "worldmap/location_table.h"
#include "worldmap/touch_controller_menu_stage.h"

namespace StarRewards {
namespace {

using C = TouchControllerMenuStage;

// All seven items are grade "4". The first row's shield 19 shows the shield badge.
constexpr Row kRows[] = {
    {1, "Bouncing Grassland Star Reward", 19, &C::iconShield},  // Golem Shield
    {2, "Bush Forest Star Reward", 30, &C::iconBall},           // Rafflesia Ball
    {3, "Floating River Star Reward", 43, &C::iconShield},      // Nessie Shield
    {4, "Scorching Desert Star Reward", 66, &C::iconSoul},      // Basilisk Soul
    {5, "Rolling Snow Star Reward", 80, &C::iconSoul},          // Yeti Arms Soul
    {6, "Dark Graveyard Star Reward", 87, &C::iconBall},        // Terror Ball
    {7, "Tranquil Cave Star Reward", 117, &C::iconSoul},        // Cyclop Soul
};

}  // namespace

const Row* row(int location) {
  return location >= 1 && location <= LocationTable::kLocationCount ? &kRows[location - 1] : nullptr;
}

bool claimed(int location, int threshold) { return prefInt(PrefKey::starReward(location, threshold)) >= 1; }

void markClaimed(int location, int threshold) {
  setPrefInt(PrefKey::starReward(location, threshold), 1);
  if (vel::Status st = vel::prefs().save(); !st)
    vel::logError("star reward: the claim is kept, not yet saved: " + st.error().message);
}

}  // namespace StarRewards
