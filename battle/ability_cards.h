#pragma once
// Ability cards as rules: the dealing from a draw source, the card names with their
// sprites and texts, what taking a card does to the hero's numbers, and the reveal's
// timing. The controller plays the sounds, sets the images and schedules the steps.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/base/draw_source.h"

namespace AbilityCards {

// The six ability kinds, in the order the dealing lists them, and the blank card.
inline constexpr std::string_view kAtkUp = "atkUP";
inline constexpr std::string_view kHeal = "heal";
inline constexpr std::string_view kFire = "fire";
inline constexpr std::string_view kExpUp = "expUP";
inline constexpr std::string_view kGoldUp = "goldUP";
inline constexpr std::string_view kLaser = "laser";
inline constexpr std::string_view kBlank = "no";
inline constexpr std::array<std::string_view, 6> kKinds{kAtkUp, kHeal, kFire, kExpUp, kGoldUp, kLaser};

// One dealing: the face-up preview on the five images and the cards under the five
// face-down positions after the shuffle (selected1..selected5).
struct Dealing {
  std::array<std::string_view, 5> preview;
  std::array<std::string_view, 5> positions;
  bool operator==(const Dealing&) const = default;
};

// Deals three distinct kinds and two blanks: draws from [0, 6), [0, 5), [0, 4) pick the
// kinds (previewed on images 1, 2 and 4), then [0, 5), [0, 4), [0, 3), [0, 2) shuffle.
Dealing deal(vel::DrawSource& draws);

// The scene sprite of a card ("abilityCardATKUP" ...); "abilityCardNO" for the blank and any other name.
std::string_view sprite(std::string_view card);

// The text key of the chosen-card popup ("getCardAtk" ...); "getCardNo" for the blank and any other name.
std::string_view chosenTextKey(std::string_view card);

// The three slots ability1..ability3: the card taken for level index 0, 1 and 2.
using Slots = std::array<std::string_view, 3>;

// The slot a card of this level goes to: the level index 0..2 (clamped), always 0 in a weekday dungeon.
int slotFor(int currentLevelIndex, bool weekdayDungeon);

// The hero's numbers that taking a card reads and changes.
struct Hero {
  int32_t damage = 1;
  int32_t stageDamage = 2;
  int32_t maxhp = 0;
  int32_t abilityExp = 0;
  int32_t abilityGold = 0;
  Slots slots{};
  int currentLevelIndex = 0;
  bool weekdayDungeon = false;
};

// What taking a card leaves: the slots with the card recorded, the changed numbers and
// the heal to pass to the hit-point service flagged as a heal (0 for none). "fire",
// "laser" and the blank change no number: the actors read the slots.
struct Taken {
  int slot = 0;
  Slots slots{};
  int32_t damage = 0;
  int32_t abilityExp = 0;
  int32_t abilityGold = 0;
  int32_t heal = 0;
  bool operator==(const Taken&) const = default;
};

// Takes a card: "atkUP" adds the stage's damage unit, "heal" gives a tenth of the maximum
// rounded up (doubled on level index 2 after two earlier "heal" cards), "expUP" and
// "goldUP" count for the payout bonus; any other name is taken as the blank.
Taken take(std::string_view card, const Hero& hero);

// Where the reveal is dealt: the first wait depends on it.
struct RevealContext {
  bool weekdayDungeon = false;
  int gameLevel = 1;
  bool isRareMonster = false;
  int tutorialSeq = 0;
};

// What the reveal does at one step, before its wait.
enum class RevealAction {
  Lock,               // canSelectCard false, no card flipped yet
  HeroSettles,        // the hero's "isEnter" false and the flip sound
  ShowFaces,          // the shuffle sound and the five images show the dealt cards
  FlipSound,          // the flip sound
  Unlock,             // the flip sound and canSelectCard true
  HintAtEarlyTutorial,  // the card hint, at tutorial step 1 or below
};

// One step of the reveal: what it does, then how long it waits.
struct RevealStep {
  RevealAction action;
  double waitAfter;  // seconds before the next step
};

// The first wait by the first matching rule: 3 s on level 1 outside the weekday
// dungeons, 5 s after a rare monster was placed, 1.5 s below tutorial step 2, 3 s
// outside the weekday dungeons, 1.5 s inside them.
double firstWait(const RevealContext& where);

// The reveal's six steps in order, with the waits between them.
std::array<RevealStep, 6> revealSteps(const RevealContext& where);

// Seconds from the dealing until the cards may be flipped (the waits before Unlock).
double secondsUntilSelectable(const RevealContext& where);

}  // namespace AbilityCards
