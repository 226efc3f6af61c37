/*
 * Holds the card rules as functions that keep no state: chance comes in through the draw source,
 * and results go back as values for the caller to apply. deal() lays out the cards, take() works
 * out what a chosen one changes, and the reveal functions give the timing between the two. Names
 * are resolved through rowOf(), which makes an unknown card a blank.
 */
#include "battle/ability_cards.h"

#include <algorithm>
#include <vector>

#include "data/saturating.h"

namespace AbilityCards {
namespace {

// One row per card: its sprite and the text key of the chosen-card popup.
struct CardRow {
  std::string_view card;
  std::string_view sprite;
  std::string_view textKey;
};

constexpr CardRow kRows[] = {
    {kAtkUp, "abilityCardATKUP", "getCardAtk"},   {kHeal, "abilityCardHEAL", "getCardHeal"},
    {kFire, "abilityCardFire", "getCardFire"},    {kExpUp, "abilityCardEXPUP", "getCardExp"},
    {kGoldUp, "abilityCardGOLDUP", "getCardGold"}, {kLaser, "abilityCardLaser", "getCardLaser"},
};
constexpr CardRow kBlankRow{kBlank, "abilityCardNO", "getCardNo"};

const CardRow& rowOf(std::string_view card) {
  for (const CardRow& row : kRows)
    if (row.card == card) return row;
  return kBlankRow;
}

// Removes and returns the element at a drawn index of the list.
std::string_view takeDrawn(std::vector<std::string_view>& list, vel::DrawSource& draws) {
  // The upper bound is exclusive, so the list must not be empty.
  const int i = draws.range(0, static_cast<int>(list.size()));
  const std::string_view card = list[static_cast<std::size_t>(i)];
  list.erase(list.begin() + i);
  return card;
}

}  // namespace

// Draws of 0, 0, 0 pick "atkUP", "heal" and "fire", since each pick shortens the list; the preview
// is then atkUP, heal, no, fire, no. The number and order of draws decide the result, so a changed
// draw deals other cards from the same source.
Dealing deal(vel::DrawSource& draws) {
  std::vector<std::string_view> fresh(kKinds.begin(), kKinds.end());
  std::vector<std::string_view> choice;
  for (int k = 0; k < 3; ++k) choice.push_back(takeDrawn(fresh, draws));
  Dealing d;
  d.preview = {choice[0], choice[1], kBlank, choice[2], kBlank};
  choice.push_back(kBlank);
  choice.push_back(kBlank);
  for (std::size_t pos = 0; pos < 4; ++pos) d.positions[pos] = takeDrawn(choice, draws);
  // One card is left, so the fifth position needs no draw.
  d.positions[4] = choice.front();
  return d;
}

std::string_view sprite(std::string_view card) { return rowOf(card).sprite; }

std::string_view chosenTextKey(std::string_view card) { return rowOf(card).textKey; }

int slotFor(int currentLevelIndex, bool weekdayDungeon) {
  return weekdayDungeon ? 0 : std::clamp(currentLevelIndex, 0, 2);
}

Taken take(std::string_view card, const Hero& hero) {
  Taken t;
  t.slot = slotFor(hero.currentLevelIndex, hero.weekdayDungeon);
  t.slots = hero.slots;
  // Stores the table's own name, not the caller's view: an unknown card is recorded as "no", and
  // the slot does not depend on the caller's text staying alive.
  t.slots[static_cast<std::size_t>(t.slot)] = rowOf(card).card;
  t.damage = hero.damage;
  t.abilityExp = hero.abilityExp;
  t.abilityGold = hero.abilityGold;
  if (card == kAtkUp) {
    t.damage = addSaturated(hero.damage, hero.stageDamage);
  } else if (card == kHeal) {
    // A maxhp of 95 heals 10, or 20 when doubled below. The doubling check sees this card already
    // in slot 2; a weekday dungeon stays on slot 0 and never gets there.
    t.heal = saturate32(ceilDiv(hero.maxhp, 10));
    // The third "heal" of a stage in a row heals twice as much.
    if (t.slot == 2 && t.slots[0] == kHeal && t.slots[1] == kHeal) t.heal = saturate32(int64_t{t.heal} * 2);
  } else if (card == kExpUp) {
    t.abilityExp = addSaturated(hero.abilityExp, 1);
  } else if (card == kGoldUp) {
    t.abilityGold = addSaturated(hero.abilityGold, 1);
  }
  return t;
}

// The order of the rules matters: a rare monster on level 1 outside the dungeons still waits 3
// seconds, not 5.
double firstWait(const RevealContext& where) {
  if (!where.weekdayDungeon && where.gameLevel == 1) return 3.0;
  if (where.isRareMonster) return 5.0;
  if (where.tutorialSeq < 2) return 1.5;
  if (!where.weekdayDungeon) return 3.0;
  return 1.5;
}

std::array<RevealStep, 6> revealSteps(const RevealContext& where) {
  return {{{RevealAction::Lock, firstWait(where)},
           {RevealAction::HeroSettles, 0.5},
           {RevealAction::ShowFaces, 0.9},
           {RevealAction::FlipSound, 0.04},
           {RevealAction::Unlock, 0.5},
           {RevealAction::HintAtEarlyTutorial, 0.0}}};
}

double secondsUntilSelectable(const RevealContext& where) {
  double total = 0;
  for (const RevealStep& step : revealSteps(where)) {
    // Stops before adding Unlock's own wait, as the cards open when that step begins. A first wait
    // of 3 seconds gives 3 + 0.5 + 0.9 + 0.04 = 4.44.
    if (step.action == RevealAction::Unlock) break;
    total += step.waitAfter;
  }
  return total;
}

}  // namespace AbilityCards
