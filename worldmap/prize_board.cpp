/*
 * Paints a seasonal board of eight prizes and pays out the claimed ones. The Board row found at
 * construction names, through member pointers, the saved shard counter and flag array to read, so
 * one set of methods serves both boards. start looks up the controller and then paints; a claim
 * relies on the isEnable flag left by the last paint, saves its mark, pays, and paints again from
 * the saved records.
 */
#include "worldmap/prize_board.h"

#include <stdexcept>
#include <string>

#include "data/item_grant.h"
#include "data/player_changes.h"
#include "data/save_files.h"
#include "engine/base/log.h"
#include "engine/core/analytics.h"
#include "worldmap/map_popup.h"
#include "worldmap/touch_controller_menu_stage.h"

namespace {

using P = PrizeBoard;
using PrizeBoards::kPrizes;

// Entry i of each of these three tables belongs to prize i + 1, so the loops can reach the
// numbered fields by prize number.
vel::GameObject* P::*const kButtons[kPrizes] = {&P::buttonGetPrize1, &P::buttonGetPrize2, &P::buttonGetPrize3,
                                                &P::buttonGetPrize4, &P::buttonGetPrize5, &P::buttonGetPrize6,
                                                &P::buttonGetPrize7, &P::buttonGetPrize8};
vel::GameObject* P::*const kTicks[kPrizes] = {&P::checklistPrize1, &P::checklistPrize2, &P::checklistPrize3,
                                              &P::checklistPrize4, &P::checklistPrize5, &P::checklistPrize6,
                                              &P::checklistPrize7, &P::checklistPrize8};
bool P::*const kClaimable[kPrizes] = {&P::isEnablePrize1, &P::isEnablePrize2, &P::isEnablePrize3,
                                      &P::isEnablePrize4, &P::isEnablePrize5, &P::isEnablePrize6,
                                      &P::isEnablePrize7, &P::isEnablePrize8};

// Prize 1 maps to entry 0 and prize 8 to entry 7; 0 or 9 throws before a table is read.
std::size_t index(int k) {
  if (k < 1 || k > kPrizes) throw std::out_of_range("prize " + std::to_string(k));
  return static_cast<std::size_t>(k - 1);
}

// A flag as the debug line shows it ("none" past the end of a short array).
std::string flagText(const std::vector<int32_t>& flags, std::size_t i) {
  return i < flags.size() ? std::to_string(flags[i]) : std::string("none");
}

}  // namespace

// An unknown component name throws here, so the other methods use board_ without a null check.
PrizeBoard::PrizeBoard(std::string_view component) : board_(PrizeBoards::board(component)) {
  if (!board_) throw std::logic_error("no prize board named " + std::string(component));
}

vel::GameObject*& PrizeBoard::claimButton(int k) { return this->*kButtons[index(k)]; }
vel::GameObject*& PrizeBoard::tick(int k) { return this->*kTicks[index(k)]; }
bool& PrizeBoard::claimable(int k) { return this->*kClaimable[index(k)]; }

void PrizeBoard::start() {
  tm = MapPopup::findMap(*this);
  setPrizeStat();
}

void PrizeBoard::setPrizeStat() {
  const int32_t shards = SaveSystem::LoadConsume().*(board_->shards);
  MapPopup::setText(totalShard, "x" + std::to_string(shards));
  const std::vector<int32_t> flags = SaveSystem::LoadQuestEvent().*(board_->claimed);
  // With 57 shards and eight flags at 0, prizes 1 (needs 20) and 2 (needs 50) open, and prize 3
  // (needs 75) stays closed. A prize beyond the end of a short flag array stays closed too.
  for (int k = 1; k <= kPrizes; ++k) {
    const bool open = PrizeBoards::available(k, shards, flags);
    if (tm) MapPopup::setSprite(claimButton(k), open ? tm->buttonEnable : tm->buttonDisable);
    claimable(k) = open;
  }
  // A tick once shown stays: nothing here hides one.
  for (int k = 1; k <= kPrizes; ++k)
    if (PrizeBoards::ticked(k, flags)) MapPopup::show(tick(k));
  // Entries 1 and 2 are the flags of prizes 2 and 3.
  vel::logDebug(std::string(board_->debugLabels[0]) + flagText(flags, 1));
  vel::logDebug(std::string(board_->debugLabels[1]) + flagText(flags, 2));
}

void PrizeBoard::getPrize(int k) {
  if (!claimable(k)) return;
  claimable(k) = false;  // a second tap meanwhile claims nothing
  const int32_t current = SaveSystem::LoadConsume().*(board_->shards);
  QuestEventData events = SaveSystem::LoadQuestEvent();
  // A reference into the loaded record, so that the mark set below is part of what saveRecord
  // writes.
  std::vector<int32_t>& flags = events.*(board_->claimed);
  if (index(k) >= flags.size()) return;
  flags[index(k)] = 1;
  SaveSystem::saveRecord(events);
  // The board's column picks the prize: prize 2 is item 120 in column 0 and item 128 in column 1.
  pay(PrizeBoards::prizes()[index(k)].prizes[static_cast<std::size_t>(board_->column)]);
  if (tm) MapPopup::play(tm->getRewardAudio);
  // Reads the records again, so the flag just saved as 1 disables the button and shows the tick.
  setPrizeStat();
  vel::analytics().event("event", {{"category", std::string(board_->category)},
                                   {"prizeNum", std::to_string(k)},
                                   {"current", static_cast<std::int64_t>(current)}});
}

void PrizeBoard::pay(const PrizeBoards::Prize& prize) {
  switch (prize.kind) {
    case PrizeBoards::PrizeKind::Gems:
      SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, prize.value, 0, 0, false, false);
      if (tm) tm->loadGameInfoData();
      break;
    case PrizeBoards::PrizeKind::ChestTicket:
      SaveSystem::ConsumeDataChanges(prize.value, 0, 0, 0, 0, 0, 0, 0, 0);
      break;
    case PrizeBoards::PrizeKind::Item:
      if (vel::Status st = SaveSystem::grantItem(prize.value); !st) vel::logError("prize board: " + st.error().message);
      break;
  }
}

void PrizeBoard::close() { MapPopup::close(tm, board_->slot); }
