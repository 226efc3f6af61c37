#pragma once
// The player's choice among the five dealt cards: flip one, see it, confirm it; once per
// dealing a redraw (paid by a video) lets a second card be flipped instead. The
// controller holds one CardChoice and asks it before it plays out a tap or a grant.
#include <optional>
#include <string_view>

#include "battle/ability_cards.h"

namespace AbilityCards {

// The flip, redraw and OK of the current dealing, as the controller's fields see them.
class CardChoice {
 public:
  // Where a dealing stands.
  enum class Phase {
    Idle,        // nothing dealt yet, or the dealt card was confirmed
    Revealing,   // dealt: the preview and the shuffle run, no card may be flipped
    Selectable,  // a face-down card may be flipped
    Flipped,     // a card is face up and waits for OK (or for the redraw)
  };

  // A new dealing: nothing flipped, the redraw available, the reveal running.
  void deal(const Dealing& dealing);
  // The reveal's unlock step: the cards become selectable (only while revealing).
  void revealDone();

  // A tap on face-down position 1..5: the card under it when the flip is accepted
  // (selectable and not the card flipped last), nothing otherwise.
  std::optional<std::string_view> flip(int position);

  // True when the redraw may be asked for now: a flipped card waits for OK and this
  // dealing's redraw is unused. The button only plays its click otherwise.
  bool canAskRedraw() const { return phase_ == Phase::Flipped && reDraw_; }
  // The redraw's grant: accepted under the same condition; the cards become selectable
  // again except the one already face up, and the redraw is spent.
  bool grantRedraw();

  // OK of the chosen-card popup: the flipped card to apply, once per dealing; nothing
  // when no card waits for OK.
  std::optional<std::string_view> confirm();

  Phase phase() const { return phase_; }
  // canSelectCard of the controller.
  bool canSelectCard() const { return phase_ == Phase::Selectable; }
  // reDraw of the controller: the redraw of this dealing is still unused.
  bool reDraw() const { return reDraw_; }
  // firstTakeCard of the controller: position 1..5 flipped last, 0 before any flip.
  int firstTakeCard() const { return firstTakeCard_; }
  // openedCard of the controller: the card flipped last, empty before any flip.
  std::string_view openedCard() const { return openedCard_; }

 private:
  Phase phase_ = Phase::Idle;
  Dealing dealing_{};
  bool reDraw_ = true;
  int firstTakeCard_ = 0;
  std::string_view openedCard_;
};

}  // namespace AbilityCards
