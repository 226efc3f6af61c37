#pragma once
// The hero's hit-point rule: which changes count, the "Revive" rescue, the capped
// change and the loss. Pure: the controller passes its fields in, writes the new ones
// back and carries out the effects (icon, number, sound, the loss sequence, hpText).
#include <cstdint>
#include <optional>
#include <string_view>

namespace HitPoints {

// The controller's fields that the rule reads.
struct State {
  bool gameEnable = false;
  bool isHeal = false;       // the change counts even while play is stopped
  bool gameOver = false;
  int32_t hp = 0;
  int32_t maxhp = 0;
  bool skillRevive = true;   // "Revive" has not saved the hero yet in this battle
  bool isInvincible = false;
};

enum class Sound { None, GetDamage, GetHeart };

// A number floating over the hero: a damage (down-left, in the offset cycle) or a heal.
struct Number {
  int32_t value = 0;
  bool isDamage = false;
  bool operator==(const Number&) const = default;
};

struct Outcome {
  // An ignored call changes nothing at all, not even isHeal, and shows nothing.
  bool ignored = true;
  // The new values of the fields (isHeal is false after every call that was not ignored).
  int32_t hp = 0;
  bool skillRevive = true;
  bool isHeal = false;
  std::optional<std::string_view> skillIcon;  // "hp4" when "Revive" saved the hero
  std::optional<Number> number;
  Sound sound = Sound::None;
  // The hero has lost: panels, the lose sound, the battle's end, gameEnable false and
  // the "battle" event follow, in that order. hp is then 0.
  bool lost = false;
};

// One signed change of the hit points (defence already applied by the caller) with the
// "Revive" level of the skill snapshot (above 3 acts as 3, below 1 as none).
Outcome change(const State& s, int32_t changeInLives, int32_t reviveLevel);

}  // namespace HitPoints
