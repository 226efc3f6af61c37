/*
 * Computes one hit-point change without touching the caller's state. The outcome starts as an
 * ignored call carrying the old values, so an early return leaves everything unchanged. A change
 * that counts then ends either in a "Revive" rescue or in the capped change, which may report the
 * loss.
 */
#include "battle/hit_points.h"

#include <algorithm>

#include "data/saturating.h"

namespace HitPoints {
namespace {

// The hit points "Revive" brings back: half, three quarters or all, rounded up.
int32_t rescued(int32_t level, int32_t maxhp) {
  // With maxhp 101, level 1 gives 51 and level 2 gives 76.
  if (level == 1) return saturate32(ceilDiv(maxhp, 2));
  if (level == 2) return saturate32(ceilDiv(int64_t{maxhp} * 3, 4));
  return maxhp;
}

}  // namespace

Outcome change(const State& s, int32_t changeInLives, int32_t reviveLevel) {
  Outcome out;
  out.hp = s.hp;
  out.skillRevive = s.skillRevive;
  out.isHeal = s.isHeal;
  if ((!s.gameEnable && !s.isHeal) || s.gameOver || s.hp <= 0) return out;
  out.ignored = false;
  out.isHeal = false;

  const int64_t after = int64_t{s.hp} + changeInLives;
  const int32_t level = std::min(reviveLevel, 3);
  if (level >= 1 && s.skillRevive && after <= 0) {
    out.skillIcon = "hp4";
    out.hp = rescued(level, s.maxhp);
    out.number = Number{out.hp, false};
    out.skillRevive = false;
    return out;
  }
  if (changeInLives > 0 || !s.isInvincible) {
    out.hp = saturate32(std::min<int64_t>(after, s.maxhp));
    if (changeInLives < 0) {
      // Negated in 64 bits because the lowest int32 has no positive int32 counterpart.
      out.number = Number{saturate32(-int64_t{changeInLives}), true};
      out.sound = Sound::GetDamage;
    } else {
      out.number = Number{changeInLives, false};
      out.sound = Sound::GetHeart;
    }
    if (out.hp <= 0) {
      out.hp = 0;
      out.lost = true;
    }
  }
  return out;
}

}  // namespace HitPoints
