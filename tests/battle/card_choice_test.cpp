// The flip, redraw and OK of one dealing.
#include "battle/card_choice.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace AbilityCards;
using Phase = CardChoice::Phase;

// Positions 1..5 hold laser, no, goldUP, atkUP, no.
const Dealing kDealing{{kLaser, kAtkUp, kBlank, kGoldUp, kBlank}, {kLaser, kBlank, kGoldUp, kAtkUp, kBlank}};

// Deal alone leaves the choice in Revealing, where a flip is refused, so revealDone has to follow
// before a test can tap a card.
CardChoice selectable() {
  CardChoice c;
  c.deal(kDealing);
  c.revealDone();
  return c;
}

// A refused flip comes back empty. Turning it into the word "refused" lets the script tables below
// compare a card and a refusal as plain strings, and none of the dealt cards has that text.
std::string flipped(CardChoice& c, int position) {
  const auto card = c.flip(position);
  return card ? std::string(*card) : "refused";
}

TEST(CardChoice, ADealingIsLockedUntilTheRevealUnlocksIt) {
  CardChoice c;
  EXPECT_EQ(c.phase(), Phase::Idle);
  EXPECT_EQ(flipped(c, 1), "refused");
  c.deal(kDealing);
  EXPECT_EQ(c.phase(), Phase::Revealing);
  EXPECT_FALSE(c.canSelectCard());
  // The dealing carries its redraw from the deal on, yet asking and granting are both turned down
  // further down, because a redraw also needs a flipped card.
  EXPECT_TRUE(c.reDraw());
  EXPECT_EQ(flipped(c, 2), "refused");  // a tap during the reveal
  EXPECT_FALSE(c.canAskRedraw());
  EXPECT_FALSE(c.grantRedraw());
  c.revealDone();
  EXPECT_TRUE(c.canSelectCard());
  // Positions start at 1, so 0 can stand for no card taken yet.
  EXPECT_EQ(c.firstTakeCard(), 0);
  EXPECT_EQ(c.openedCard(), "");
}

// One action on a choice and the text it must return. Steps of a script share one CardChoice, so
// their order is part of the test.
struct Step {
  const char* what;
  std::function<std::string(CardChoice&)> act;
  std::string expected;
};

std::string tap(CardChoice& c, int position) { return flipped(c, position); }
// Asking is a query and leaves the redraw in place: in the card 3 script "asks" is followed by a
// grant that still succeeds.
std::string ask(CardChoice& c) { return c.canAskRedraw() ? "asks" : "click only"; }
std::string grant(CardChoice& c) { return c.grantRedraw() ? "granted" : "ignored"; }
// Confirm hands over the waiting card once. A second call, or one made after a grant took the card
// back, returns empty and reads as "nothing".
std::string ok(CardChoice& c) {
  const auto card = c.confirm();
  return card ? "applies " + std::string(*card) : "nothing";
}

// In the longest script card 3 shows goldUP, the grant reopens selection, card 3 stays refused,
// card 4 shows atkUP, and OK applies atkUP rather than the first card.
TEST(CardChoice, FlipRedrawAndOkFollowTheDealingsLifecycle) {
  struct Script {
    const char* name;
    std::vector<Step> steps;
  };
  const Script scripts[] = {
      {"one flip, then OK",
       {{"flip 2", [](CardChoice& c) { return tap(c, 2); }, "no"},
        {"tap the flipped card", [](CardChoice& c) { return tap(c, 2); }, "refused"},
        {"tap another card after the flip", [](CardChoice& c) { return tap(c, 4); }, "refused"},
        {"OK", ok, "applies no"},
        {"OK again", ok, "nothing"},
        {"a grant after OK", grant, "ignored"},
        {"a tap after OK", [](CardChoice& c) { return tap(c, 1); }, "refused"}}},
      {"redraw before any flip",
       {{"button", ask, "click only"},
        {"grant", grant, "ignored"},
        {"flip 1 still works", [](CardChoice& c) { return tap(c, 1); }, "laser"},
        {"the redraw is still there", ask, "asks"}}},
      {"redraw after flipping card 3",
       {{"flip 3", [](CardChoice& c) { return tap(c, 3); }, "goldUP"},
        {"button", ask, "asks"},
        {"grant", grant, "granted"},
        {"no second redraw", ask, "click only"},
        {"OK with no card waiting", ok, "nothing"},
        {"card 3 again", [](CardChoice& c) { return tap(c, 3); }, "refused"},
        {"card 4", [](CardChoice& c) { return tap(c, 4); }, "atkUP"},
        {"a second grant", grant, "ignored"},
        {"OK applies the second card", ok, "applies atkUP"}}},
      {"a grant that arrives twice",
       {{"flip 5", [](CardChoice& c) { return tap(c, 5); }, "no"},
        {"grant", grant, "granted"},
        {"the same grant again", grant, "ignored"},
        {"flip 1", [](CardChoice& c) { return tap(c, 1); }, "laser"},
        {"OK", ok, "applies laser"}}},
      {"OK without a flip", {{"OK", ok, "nothing"}, {"flip 4", [](CardChoice& c) { return tap(c, 4); }, "atkUP"}}},
      {"positions outside 1..5",
       {{"0", [](CardChoice& c) { return tap(c, 0); }, "refused"},
        {"6", [](CardChoice& c) { return tap(c, 6); }, "refused"},
        {"-1", [](CardChoice& c) { return tap(c, -1); }, "refused"}}},
  };
  for (const auto& s : scripts) {
    SCOPED_TRACE(s.name);
    // A fresh choice for each script, so a redraw or flip used up in one cannot change the results
    // of the next.
    CardChoice c = selectable();
    for (const auto& step : s.steps) EXPECT_EQ(step.act(c), step.expected) << step.what;
  }
}

TEST(CardChoice, TheControllersFieldsFollowTheChoice) {
  CardChoice c = selectable();
  ASSERT_TRUE(c.flip(3));
  EXPECT_FALSE(c.canSelectCard());
  EXPECT_EQ(c.firstTakeCard(), 3);
  EXPECT_EQ(c.openedCard(), "goldUP");
  ASSERT_TRUE(c.grantRedraw());
  EXPECT_TRUE(c.canSelectCard());
  // The grant spends the dealing's one redraw, so selection opens again while reDraw turns false.
  EXPECT_FALSE(c.reDraw());
  EXPECT_EQ(c.openedCard(), "goldUP");  // until another card is flipped
  ASSERT_TRUE(c.flip(1));
  EXPECT_EQ(c.openedCard(), "laser");
  EXPECT_EQ(c.firstTakeCard(), 1);
}

TEST(CardChoice, ANewDealingStartsAfreshAndALateUnlockChangesNothing) {
  CardChoice c = selectable();
  ASSERT_TRUE(c.flip(3));
  ASSERT_TRUE(c.grantRedraw());
  ASSERT_TRUE(c.flip(1));
  ASSERT_TRUE(c.confirm());
  c.revealDone();  // a reveal step that comes after the choice unlocks nothing
  EXPECT_EQ(c.phase(), Phase::Idle);

  // The first dealing has used its redraw and its OK. Dealing the same cards again must clear
  // both, along with the taken position and the opened card.
  c.deal(kDealing);
  EXPECT_TRUE(c.reDraw());
  EXPECT_EQ(c.firstTakeCard(), 0);
  EXPECT_EQ(c.openedCard(), "");
  c.revealDone();
  // Position 3 was flipped in the first dealing and would still be refused if deal kept the list
  // of flipped cards.
  EXPECT_EQ(flipped(c, 3), "goldUP");
  EXPECT_TRUE(c.canAskRedraw());
}

}  // namespace
