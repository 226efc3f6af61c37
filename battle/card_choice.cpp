/*
 * Guards one dealing as a small state machine: deal, revealDone, flip, then confirm, or
 * grantRedraw and a second flip. A call in the wrong phase changes nothing, except deal, which
 * restarts from any phase.
 */
#include "battle/card_choice.h"

namespace AbilityCards {

void CardChoice::deal(const Dealing& dealing) {
  dealing_ = dealing;
  phase_ = Phase::Revealing;
  reDraw_ = true;
  firstTakeCard_ = 0;
  openedCard_ = {};
}

void CardChoice::revealDone() {
  if (phase_ == Phase::Revealing) phase_ = Phase::Selectable;
}

std::optional<std::string_view> CardChoice::flip(int position) {
  if (phase_ != Phase::Selectable || position < 1 || position > 5 || position == firstTakeCard_) return std::nullopt;
  phase_ = Phase::Flipped;
  firstTakeCard_ = position;
  openedCard_ = dealing_.positions[static_cast<std::size_t>(position - 1)];
  return openedCard_;
}

// firstTakeCard_ is kept, which is how the next flip refuses the card already face up.
bool CardChoice::grantRedraw() {
  if (!canAskRedraw()) return false;
  reDraw_ = false;
  phase_ = Phase::Selectable;
  return true;
}

std::optional<std::string_view> CardChoice::confirm() {
  if (phase_ != Phase::Flipped) return std::nullopt;
  phase_ = Phase::Idle;
  return openedCard_;
}

}  // namespace AbilityCards
